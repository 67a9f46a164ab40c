#pragma once
// When the next frame is wanted. A window draws only a changed picture and, while nothing moves,
// sleeps until input comes or the earliest of these falls due: a component that counts real time
// (the game clock, a dial, the play time) says when its next step is, an animation asks for the
// next frame, and the routines say when the first of them is due. Asked anew every frame.
#include <algorithm>
#include <limits>

namespace Engine {

class Wakeups {
public:
    static constexpr double NEVER = std::numeric_limits<double>::infinity();
    // Sooner than any real time: the next frame at the frame rate.
    static constexpr double NEXT_FRAME = -std::numeric_limits<double>::infinity();

    void Clear() { earliest_ = NEVER; }
    // A frame is wanted no later than this real time (seconds, as Time::realtimeSinceStartup).
    void At(double realTime) { earliest_ = std::min(earliest_, realTime); }
    void NextFrame() { earliest_ = NEXT_FRAME; }
    double Earliest() const { return earliest_; }

private:
    double earliest_ = NEVER;
};

}  // namespace Engine
