/*
 * Follows a stamina counter of 10 through hours, ignored hours, sleep and rest. StaminaScene links
 * the rule to a calories counter before it starts the scene, and its Hours helper records the
 * count after each "HourPassed".
 */
#include "survival/ModifyStamina.h"

#include <gtest/gtest.h>

#include <vector>

#include "survival/SurvivalTestKit.h"

namespace {

using namespace TarnwickGame;
using SurvivalTest::MakeCounter;
using SurvivalTest::On;

struct StaminaScene {
    explicit StaminaScene(int caloriesCount) {
        calories = MakeCounter(scene, "Calories", {.count = caloriesCount});
        stamina = MakeCounter(scene, "Stamina", {.count = 10, .max = 15});
        modifier = On<ModifyStamina>(stamina);
        modifier->calories = calories;
        scene.Start();
    }
    // Continues from the current count, so what earlier calls or events did carries over.
    std::vector<int> Hours(int count) {
        std::vector<int> seen;
        for (int hour = 0; hour < count; ++hour) {
            scene.Bus().Raise("HourPassed");
            seen.push_back(stamina->GetRemainingCount());
        }
        return seen;
    }
    TestSupport::TestScene scene;
    MultipleRemaining* calories = nullptr;
    MultipleRemaining* stamina = nullptr;
    ModifyStamina* modifier = nullptr;
};

TEST(ModifyStamina, LosesOneAnHourAndTwoOnAnEmptyStomach) {
    StaminaScene fed(5);
    EXPECT_EQ(fed.Hours(2), (std::vector<int>{9, 8}));
    // With calories at 0 each hour costs two: 10, 8, 6.
    StaminaScene starving(0);
    EXPECT_EQ(starving.Hours(2), (std::vector<int>{8, 6}));
}

TEST(ModifyStamina, IgnoredHoursChangeNothing) {
    StaminaScene s(5);
    // Each passing hour uses up one of the two, so the third costs a point again and the flag is
    // back to false.
    s.modifier->SetIgnoreHoursPassedTimes(2);
    EXPECT_TRUE(s.modifier->IsIgnoringHoursPassed());
    EXPECT_EQ(s.Hours(3), (std::vector<int>{10, 10, 9}));
    EXPECT_FALSE(s.modifier->IsIgnoringHoursPassed());
}

// 15 is the counter's maximum, so rest fills it completely, while sleep leaves the 10 alone.
TEST(ModifyStamina, LongRestFillsAndSleepDoesNot) {
    StaminaScene s(5);
    s.scene.Bus().Raise("StartedSleeping");
    EXPECT_EQ(s.stamina->GetRemainingCount(), 10);
    s.scene.Bus().Raise("StartedResting");
    EXPECT_EQ(s.stamina->GetRemainingCount(), 15);
}

}  // namespace
