#pragma once
// After a meal or a drink the hydration and calorie bars glide to what was taken over a few
// frames. A player judges its needs on bars at rest: judged while they still move, the bars would
// send the survivor back for a second helping it does not need.
#include <array>

namespace TarnwickSim {

class SimScreen;

class BarsSettling {
public:
    static constexpr double STEP_SECONDS = 0.5;  // how long to wait before looking again
    static constexpr int MOST_LOOKS = 20;        // bars that never come to rest are let be

    // Something was eaten or drunk: the bars are about to move.
    void Begin();
    // True while the bars still moved since the last look (wait STEP_SECONDS and look again).
    bool StillMoving(SimScreen& screen);

private:
    bool on_ = false;
    int looks_ = 0;
    std::array<float, 2> bars_{-1, -1};
};

}  // namespace TarnwickSim
