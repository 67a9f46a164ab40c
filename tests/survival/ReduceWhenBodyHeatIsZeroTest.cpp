/*
 * Checks that the maximum body heat loses points in real time while the clock runs and body heat
 * is at zero or below. FrozenScene wires the clock, the counters and the rule and starts the
 * scene; a test then clears the clock's paused flag itself before it runs frames.
 */
#include "survival/ReduceWhenBodyHeatIsZero.h"

#include <gtest/gtest.h>

#include "core/GameTimeTicks.h"
#include "survival/SurvivalTestKit.h"

namespace {

using namespace TarnwickGame;
using SurvivalTest::MakeCounter;

struct FrozenScene {
    explicit FrozenScene(int bodyheatCount) {
        auto* daylight = MakeCounter(scene, "Daylight", {.count = 1000, .max = 1440});
        clock = scene.Add<GameTimeTicks>("Clock");
        clock->daylightRemaining = daylight;
        bodyheat = MakeCounter(scene, "BodyHeat", {.count = bodyheatCount});
        maxBodyHeat = MakeCounter(scene, "MaxBodyHeat", {.count = 1000, .max = 1000});
        rule = scene.Add<ReduceWhenBodyHeatIsZero>("Frozen");
        rule->currentBodyHeat = bodyheat;
        rule->maxBodyHeat = maxBodyHeat;
        rule->gametime = clock;
        rule->updatefrequency = 0.05f;
        // The clock's own minutes need listeners while it runs.
        scene.Start();
    }
    // Counts from the 1000 that the constructor puts into maxBodyHeat, so the two numbers must
    // change together.
    int Lost() const { return 1000 - maxBodyHeat->GetRemainingCount(); }
    TestSupport::TestScene scene;
    GameTimeTicks* clock = nullptr;
    MultipleRemaining* bodyheat = nullptr;
    MultipleRemaining* maxBodyHeat = nullptr;
    ReduceWhenBodyHeatIsZero* rule = nullptr;
};

// Frames of 0.02 s against a period of 0.05 s: one point on every third frame at most.
TEST(ReduceWhenBodyHeatIsZero, RunsOnRealTimeAtMostOncePerPeriod) {
    FrozenScene s(0);
    s.clock->paused = false;
    s.scene.Runner().SetStep(0.02);
    const int before = s.Lost();
    s.scene.RunFrames(30);
    // Two frames make 0.04 s and the third reaches 0.06 s, which gives 10 points in 30 frames.
    // Carrying the spare 0.01 s over would give 0.6 / 0.05 = 12.
    EXPECT_EQ(s.Lost() - before, 10);
}

TEST(ReduceWhenBodyHeatIsZero, AtMostOnePointPerFrameWhateverItsLength) {
    // A count below zero is as frozen as zero itself.
    FrozenScene s(-5);
    s.clock->paused = false;
    const int before = s.Lost();
    // One second spans 20 periods of 0.05 s, yet only one point may go.
    s.scene.Runner().RunFrameOf(1.0);
    EXPECT_EQ(s.Lost() - before, 1);
}

TEST(ReduceWhenBodyHeatIsZero, NothingWhilePausedOrWarm) {
    FrozenScene paused(0);
    paused.scene.RunFrames(20);
    EXPECT_EQ(paused.Lost(), 0);

    FrozenScene warm(1);
    warm.clock->paused = false;
    warm.scene.RunFrames(20);
    EXPECT_EQ(warm.Lost(), 0);
}

}  // namespace
