/*
 * Raises HourPassed on the scene's bus and reads the wound counter back, covering growth up to the
 * maximum and the lack of growth once the wound is used up. Settings go in before Start, events
 * after it.
 */
#include "survival/WoundGetsWorsePerHour.h"

#include <gtest/gtest.h>

#include "survival/SurvivalTestKit.h"

namespace {

using SurvivalTest::MakeCounter;
using SurvivalTest::On;

TEST(WoundGetsWorsePerHour, GrowsByOneAnHourUpToItsMaximum) {
    TestSupport::TestScene scene;
    auto* wound = MakeCounter(scene, "LegInjury", {.count = 8, .max = 10});
    On<TarnwickGame::WoundGetsWorsePerHour>(wound);
    scene.Start();
    // From 8 with a maximum of 10, the first two hours give 9 and 10; the third must leave it at
    // 10.
    for (int expected : {9, 10, 10}) {
        scene.Bus().Raise("HourPassed");
        EXPECT_EQ(wound->GetRemainingCount(), expected);
    }
}

// A healed wound sits in the hidden container of used-up counters and stops growing there.
TEST(WoundGetsWorsePerHour, HealedWoundInTheHiddenContainerDoesNotGrow) {
    TestSupport::TestScene scene;
    auto* shown = scene.Object("Wounds");
    auto* healed = scene.Object("Healed");
    healed->SetActive(false);
    auto* wound = MakeCounter(scene, "Wounds/LegInjury", {.count = 1, .max = 10});
    wound->parentAfterIncrease = shown;
    wound->parentAfterLastRemainingUsed = healed;
    On<TarnwickGame::WoundGetsWorsePerHour>(wound);
    scene.Start();

    wound->ReduceRemainingCountBy(1);
    // The wound now sits under an inactive parent, so this raise is allowed to find no listener.
    scene.Bus().Raise("HourPassed", Engine::RaiseMode::ListenerOptional);
    EXPECT_EQ(wound->GetRemainingCount(), 0);
}

}  // namespace
