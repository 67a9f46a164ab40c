#pragma once
// Drives an engine context without a window: a virtual clock with a fixed step, so that a test
// can say "run 2.5 seconds" and the simulator can run a month of game time in a second.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Context.h"

namespace Engine {

class HeadlessRunner {
public:
    explicit HeadlessRunner(Context& context, double step = 1.0 / 60.0)
        : context_(context), step_(step) {}

    double Now() const { return now_; }
    double Step() const { return step_; }
    void SetStep(double step) { step_ = step; }

    // One frame, the clock advanced by the step first (the first frame runs at time 0).
    void RunFrame();
    // One frame of a given length, for tests of long frames.
    void RunFrameOf(double seconds);
    void RunFrames(int count);
    // Frames until at least this many virtual seconds have passed.
    void RunSeconds(double seconds);

    // Scripted input: runs the call just before the first frame whose virtual time has reached
    // the given second (clicks, key presses, application pauses of a test or a simulated game).
    // Calls due at the same frame run in the order they were scripted.
    void At(double virtualSeconds, std::function<void()> call);
    std::size_t ScriptedCount() const { return script_.size(); }

private:
    void RunScriptDue();

    struct Scripted {
        double at;
        std::uint64_t order;
        std::function<void()> call;
    };
    std::vector<Scripted> script_;
    std::uint64_t nextOrder_ = 0;
    Context& context_;
    double step_;
    double now_ = 0;
    bool first_ = true;
};

}  // namespace Engine
