/*
 * Runs a headless runner over a fresh context and reads the results from the context's clock,
 * whose time moves by the runner's step and not by real time. Frame counts, frame lengths and the
 * order of scripted calls can therefore be checked exactly.
 */
#include "backends/headless/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"

namespace {

TEST(HeadlessRunner, AdvancesAVirtualClockByAFixedStep) {
    Engine::Context context;
    Engine::HeadlessRunner runner(context, 0.25);
    runner.RunFrames(1);
    EXPECT_EQ(context.Clock().realtimeSinceStartup, 0.0) << "the first frame runs at time 0";
    EXPECT_EQ(context.Clock().deltaTime, 0.0);
    // Four steps of 0.25 lead from time 0 to 1.0; with the first frame that makes five.
    runner.RunSeconds(1.0);
    EXPECT_DOUBLE_EQ(runner.Now(), 1.0);
    EXPECT_DOUBLE_EQ(context.Clock().deltaTime, 0.25);
    EXPECT_EQ(context.Clock().frameCount, 5);
    runner.RunFrameOf(3.0);
    EXPECT_DOUBLE_EQ(context.Clock().deltaTime, 3.0);
}

TEST(HeadlessRunner, RunningSecondsAtSixtyFramesEndsOnTheFrameThatReachesThem) {
    Engine::Context context;
    Engine::HeadlessRunner runner(context);
    runner.RunFrames(1);
    // 2.5 seconds at 60 frames each are 150; rounding in the steps must neither lose nor add one.
    runner.RunSeconds(2.5);
    EXPECT_EQ(context.Clock().frameCount, 1 + 150);
}

TEST(HeadlessRunner, ScriptedCallsRunBeforeTheFrameThatReachesTheirTime) {
    Engine::Context context;
    Engine::HeadlessRunner runner(context, 0.5);
    std::vector<std::string> journal;
    auto note = [&](std::string what) {
        return [&, what] {
            journal.push_back(what + "@" + std::to_string(context.Clock().frameCount));
        };
    };
    // Frames fall on 0, 0.5, 1.0 and 1.5, so a call for 1.2 waits until three have run.
    runner.At(1.2, note("late"));
    runner.At(0.0, note("first"));
    runner.At(1.2, note("later, same frame"));
    runner.At(0.5, [&] {
        note("nested")();
        runner.At(0.5, note("scripted by a script"));
    });
    runner.RunSeconds(2.0);
    // frameCount is the number of frames already run when the call comes.
    EXPECT_EQ(journal, (std::vector<std::string>{"first@0", "nested@1", "scripted by a script@1",
                                                 "late@3", "later, same frame@3"}));
    EXPECT_EQ(runner.ScriptedCount(), 0u);
}

}  // namespace
