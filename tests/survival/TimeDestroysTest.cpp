/*
 * Steps a counter through game hours and checks when its units turn into units of producesItem.
 * The rule counts hoursBeforeDestroyed down on HourPassed; at the end of a period one unit moves
 * over and the count is reloaded, and an hour that finds the stack empty reloads it too.
 */
#include "survival/TimeDestroys.h"

#include <gtest/gtest.h>

#include "survival/SurvivalTestKit.h"

namespace {

using SurvivalTest::MakeCounter;
using SurvivalTest::On;
using TarnwickGame::TimeDestroys;

// One checkpoint of the timeline; hours is the total since the start, not the time since the
// previous row.
struct Decay {
    int hours;
    int left;
    int produced;
    int hoursBeforeDestroyed;
};

// A stack of 3 with a 4-hour period turns into 3 units of its product over 12 hours; the 13th
// hour finds it empty and only resets the hour count.
TEST(TimeDestroys, StackOfThreeDecaysOneUnitEveryFourHours) {
    TestSupport::TestScene scene;
    auto* meat = MakeCounter(scene, "RawMeat", {.count = 3});
    auto* rotten = MakeCounter(scene, "RottenMeat", {.count = 0});
    auto* decay = On<TimeDestroys>(meat);
    decay->producesItem = rotten;
    scene.Start();
    EXPECT_EQ(decay->hoursBeforeDestroyed, 4);

    // At hour 4 the first unit goes and the count already reads 4 again, not 0. At hour 11 three
    // hours of the third period are gone, which leaves 1.
    const Decay timeline[] = {{1, 3, 0, 3},  {4, 2, 1, 4},  {8, 1, 2, 4},
                              {11, 1, 2, 1}, {12, 0, 3, 4}, {13, 0, 3, 4}};
    // Kept across rows, so each row raises only the hours still lacking: going from 1 to 4 takes
    // three events.
    int hour = 0;
    for (const Decay& at : timeline) {
        while (hour < at.hours) {
            scene.Bus().Raise("HourPassed");
            ++hour;
        }
        EXPECT_EQ(meat->GetRemainingCount(), at.left) << "after hour " << at.hours;
        EXPECT_EQ(rotten->GetRemainingCount(), at.produced) << "after hour " << at.hours;
        EXPECT_EQ(decay->hoursBeforeDestroyed, at.hoursBeforeDestroyed)
            << "after hour " << at.hours;
    }
}

TEST(TimeDestroys, UsedUpAndRefilledStartsAFreshPeriod) {
    TestSupport::TestScene scene;
    auto* meat = MakeCounter(scene, "RawMeat", {.count = 1});
    auto* rotten = MakeCounter(scene, "RottenMeat", {.count = 0});
    On<TimeDestroys>(meat)->producesItem = rotten;
    scene.Start();

    scene.Bus().Raise("HourPassed");
    scene.Bus().Raise("HourPassed");
    // Two hours have brought the count from 4 to 2. The hour raised on the empty stack restores it
    // to 4; if the old count ran on, the refilled unit would be gone within the next three hours.
    meat->ReduceRemainingCountToZero();
    scene.Bus().Raise("HourPassed");
    meat->IncreaseRemainingCountBy(1);
    for (int hour = 0; hour < 3; ++hour) {
        scene.Bus().Raise("HourPassed");
    }
    EXPECT_EQ(meat->GetRemainingCount(), 1);
    scene.Bus().Raise("HourPassed");
    EXPECT_EQ(meat->GetRemainingCount(), 0);
    EXPECT_EQ(rotten->GetRemainingCount(), 1);
}

TEST(TimeDestroys, APeriodOfZeroDecaysEveryHour) {
    TestSupport::TestScene scene;
    auto* meat = MakeCounter(scene, "RawMeat", {.count = 2});
    auto* rotten = MakeCounter(scene, "RottenMeat", {.count = 0});
    auto* decay = On<TimeDestroys>(meat);
    decay->producesItem = rotten;
    decay->initialHoursBeforeDestroyed = 0;
    scene.Start();
    scene.Bus().Raise("HourPassed");
    // Even with no waiting time an hour takes one unit, not the whole stack of 2.
    EXPECT_EQ(meat->GetRemainingCount(), 1);
    EXPECT_EQ(rotten->GetRemainingCount(), 1);
}

}  // namespace
