#pragma once
// When the window draws and when it sleeps. A frame's picture is presented only when it differs
// from the one on screen (or the window lost it); a frame in which nothing came in, nothing was
// raised and the picture held is quiet. While frames are not quiet they follow each other at the
// frame rate; after a few quiet ones the loop sleeps until the earliest time a component or a
// routine asked for, or until input. A few, because a component that reads another's state each
// frame shows a change a frame late, and one reading it a frame later again.
#include <cstdint>

namespace Engine {

class FramePacer {
public:
    static constexpr int QUIET_FRAMES_BEFORE_SLEEP = 3;

    struct Frame {
        double start = 0;   // real seconds the frame began at
        double budget = 0;  // seconds of one frame at the frame rate
        bool busy = false;  // input came, something was raised or loads, or the picture changed
        double wanted = 0;  // Context::NextFrameWanted() after the frame
    };

    // True when a picture of this signature must be presented.
    bool ShouldPresent(std::uint64_t signature);
    // The window lost its picture or changed size: the next frame presents whatever it shows.
    void MustRedraw() { redraw_ = true; }
    // The real time the next frame is due at after this one; Wakeups::NEVER: only input wakes.
    double NextFrameAt(const Frame& frame);
    int QuietFrames() const { return quiet_; }

private:
    bool redraw_ = true;
    std::uint64_t shown_ = 0;
    int quiet_ = 0;
};

}  // namespace Engine
