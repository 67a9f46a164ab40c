#pragma once
// Frame time and real time, as the back end reports them at the start of each frame. The headless
// back end feeds a virtual clock with a fixed step, so a test can run 2.5 seconds exactly.
#include <cstdint>

namespace Engine {

struct Time {
    double deltaTime = 0;             // seconds of the last frame, scaled by timeScale
    double unscaledDeltaTime = 0;     // seconds of the last frame
    double realtimeSinceStartup = 0;  // real seconds since the run began
    double time = 0;                  // scaled seconds since the run began
    double timeScale = 1;
    std::int64_t frameCount = 0;

    void BeginFrame(double realNow) {
        unscaledDeltaTime = frameCount == 0 ? 0 : realNow - realtimeSinceStartup;
        if (unscaledDeltaTime < 0) {
            unscaledDeltaTime = 0;
        }
        realtimeSinceStartup = realNow;
        deltaTime = unscaledDeltaTime * timeScale;
        time += deltaTime;
        ++frameCount;
    }
};

}  // namespace Engine
