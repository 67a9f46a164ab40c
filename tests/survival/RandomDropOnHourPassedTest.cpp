/*
 * Collects the hourly losses of one counter over 300 hours and expects exactly the values 0, 1 and
 * 2.
 */
#include "survival/RandomDropOnHourPassed.h"

#include <gtest/gtest.h>

#include <set>

#include "survival/SurvivalTestKit.h"

namespace {

using SurvivalTest::MakeCounter;
using SurvivalTest::On;

TEST(RandomDropOnHourPassed, DrawIncludesBothBounds) {
    TestSupport::TestScene scene(99);
    // With at most 2 lost an hour, 300 hours take 600 at most, so no loss is cut short at zero.
    auto* counter = MakeCounter(scene, "Campfire", {.count = 100000, .max = 100000});
    On<TarnwickGame::RandomDropOnHourPassed>(counter);
    scene.Start();

    std::set<int> losses;
    for (int hour = 0; hour < 300; ++hour) {
        const int before = counter->GetRemainingCount();
        scene.Bus().Raise("HourPassed");
        losses.insert(before - counter->GetRemainingCount());
    }
    EXPECT_EQ(losses, (std::set<int>{0, 1, 2}));
}

}  // namespace
