/*
 * Drives the clear-day counter through its two events: ItStoppedRaining, which adds a random
 * number of days, and DayBegins, which takes one away.
 */
#include "survival/RandomizeNextRainyDay.h"

#include <gtest/gtest.h>

#include <set>

#include "survival/SurvivalTestKit.h"

namespace {

using SurvivalTest::MakeCounter;
using SurvivalTest::On;

TEST(RandomizeNextRainyDay, StoppedRainAddsOneToFourClearDays) {
    TestSupport::TestScene scene(12);
    // 200 rains add at most 800 days, far below the maximum, so each difference is the full draw.
    auto* clear = MakeCounter(scene, "ClearDays", {.count = 0, .max = 100000});
    On<TarnwickGame::RandomizeNextRainyDay>(clear);
    scene.Start();

    std::set<int> added;
    for (int rain = 0; rain < 200; ++rain) {
        const int before = clear->GetRemainingCount();
        scene.Bus().Raise("ItStoppedRaining");
        added.insert(clear->GetRemainingCount() - before);
    }
    EXPECT_EQ(added, (std::set<int>{1, 2, 3, 4}));
}

TEST(RandomizeNextRainyDay, EachMorningOneClearDayPasses) {
    TestSupport::TestScene scene;
    auto* clear = MakeCounter(scene, "ClearDays", {.count = 2});
    On<TarnwickGame::RandomizeNextRainyDay>(clear);
    scene.Start();
    // The third morning finds the counter at 0 and must not take it below.
    for (int expected : {1, 0, 0}) {
        scene.Bus().Raise("DayBegins");
        EXPECT_EQ(clear->GetRemainingCount(), expected);
    }
}

}  // namespace
