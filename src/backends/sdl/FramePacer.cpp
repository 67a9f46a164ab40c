#include "backends/sdl/FramePacer.h"

#include <algorithm>

#include "engine/Wakeups.h"

namespace Engine {

bool FramePacer::ShouldPresent(std::uint64_t signature) {
    if (!redraw_ && signature == shown_) {
        return false;
    }
    redraw_ = false;
    shown_ = signature;
    return true;
}

double FramePacer::NextFrameAt(const Frame& frame) {
    quiet_ = frame.busy ? 0 : quiet_ + 1;
    const double paced = frame.start + frame.budget;
    if (quiet_ < QUIET_FRAMES_BEFORE_SLEEP || frame.wanted == Wakeups::NEXT_FRAME) {
        return paced;
    }
    // Never sooner than the frame rate allows, however close the next step falls.
    return std::max(frame.wanted, paced);
}

}  // namespace Engine
