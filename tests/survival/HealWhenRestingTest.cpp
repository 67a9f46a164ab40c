/*
 * Puts the resting rule on one wound and the sleeping rule on another, raises both events and
 * checks that each wound drops on its own event alone. A second test runs the sleeping rule at its
 * default amount until the count reaches zero.
 */
#include "survival/HealWhenResting.h"

#include <gtest/gtest.h>

#include "survival/HealWhenSleeping.h"
#include "survival/SurvivalTestKit.h"

namespace {

using namespace TarnwickGame;
using SurvivalTest::MakeCounter;
using SurvivalTest::On;

// Rest and sleep each ease the wounds that carry their rule, and only on their own event.
TEST(HealWhenResting, RestEasesByOneAndSleepBySleepingHeals) {
    TestSupport::TestScene scene;
    auto* leg = MakeCounter(scene, "LegInjury", {.count = 20});
    auto* ribs = MakeCounter(scene, "RibcageInjury", {.count = 20});
    On<HealWhenResting>(leg);
    // Replaces the default of 12, so the later 15 proves that the setting is used.
    On<HealWhenSleeping>(ribs)->sleepingHeals = 5;
    scene.Start();

    scene.Bus().Raise("StartedResting");
    EXPECT_EQ(leg->GetRemainingCount(), 19);
    EXPECT_EQ(ribs->GetRemainingCount(), 20);
    scene.Bus().Raise("StartedSleeping");
    EXPECT_EQ(leg->GetRemainingCount(), 19);
    EXPECT_EQ(ribs->GetRemainingCount(), 15);
}

TEST(HealWhenSleeping, DefaultHealsTwelveAndFloorsAtZero) {
    TestSupport::TestScene scene;
    auto* wound = MakeCounter(scene, "Infection", {.count = 20});
    On<HealWhenSleeping>(wound);
    scene.Start();
    scene.Bus().Raise("StartedSleeping");
    EXPECT_EQ(wound->GetRemainingCount(), 8);
    // 8 - 12 would be -4; the count stops at 0.
    scene.Bus().Raise("StartedSleeping");
    EXPECT_EQ(wound->GetRemainingCount(), 0);
}

}  // namespace
