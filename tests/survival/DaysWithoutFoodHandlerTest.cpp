/*
 * Sends "NightBegins" to a handler that keeps a tally of evenings without food, then reads the
 * tally back. The table cases run one or more evenings in a single scene, so a tally built up by
 * earlier evenings is what a later one adds to or forgives. Two separate tests cover marks in
 * reversed order and a disabled handler.
 */
#include "survival/DaysWithoutFoodHandler.h"

#include <gtest/gtest.h>
#include <vector>

#include "survival/SurvivalTestKit.h"

namespace {

using namespace TarnwickGame;
using SurvivalTest::MakeCounter;

struct Evenings {
    const char* name;
    int tallyBefore;
    std::vector<int> calories;  // the count at each "NightBegins"
    int tallyAfter;
};

class DaysWithoutFood : public ::testing::TestWithParam<Evenings> {};

// Calories low 500, high 2000: empty evenings add one, well-fed ones forgive a week (never below
// 0), anything between leaves the tally.
TEST_P(DaysWithoutFood, CountsEmptyEveningsAndForgivesAWeekWhenWellFed) {
    const Evenings& e = GetParam();
    TestSupport::TestScene scene;
    auto* calories = MakeCounter(scene, "Stats/Calories", {.max = 5000, .low = 500, .high = 2000});
    auto* tally =
        MakeCounter(scene, "Stats/Tally", {.count = e.tallyBefore, .max = 100, .high = 3});
    auto* handler = scene.Add<DaysWithoutFoodHandler>("Systems/DaysWithoutFood");
    handler->calories = calories;
    handler->daysWithoutFood = tally;
    scene.Start();
    for (int count : e.calories) {
        // Set before the raise, since the handler judges the count it finds when the event
        // arrives.
        calories->remainingCount = count;
        scene.Bus().Raise("NightBegins");
    }
    EXPECT_EQ(tally->GetRemainingCount(), e.tallyAfter);
    EXPECT_TRUE(scene.Errors().empty());
}

// Forgiving takes off 7: 9 becomes 2, and 3 would become -4 but is held at 0. A count equal to the
// high mark, 2000, already forgives. In the last row 1 is below the low mark of 500 and still does
// not add to the tally, so an evening is empty at 0 or less, not at "low".
INSTANTIATE_TEST_SUITE_P(
    Table, DaysWithoutFood,
    ::testing::Values(Evenings{"ThreeEmptyEvenings", 0, {0, 0, 0}, 3},
                      Evenings{"ThenAWellFedOne", 0, {0, 0, 0, 2000}, 0},
                      Evenings{"AWeekOffATallyOfNine", 9, {2500}, 2},
                      Evenings{"NegativeCaloriesAreEmpty", 0, {-5}, 1},
                      Evenings{"SomeFoodLeavesTheTally", 2, {1, 500, 501, 1999}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// A scene whose low mark sits above its high mark never forgives: both marks must be passed.
TEST(DaysWithoutFoodHandler, AWellFedEveningMustAlsoBeAboveTheLowMark) {
    TestSupport::TestScene scene;
    // 100 is past the high mark of 50 but not the low mark of 200. Judged by the high mark alone,
    // the tally of 4 would fall to 0.
    auto* calories = MakeCounter(scene, "Stats/Calories", {.count = 100, .low = 200, .high = 50});
    auto* tally = MakeCounter(scene, "Stats/Tally", {.count = 4, .max = 100, .high = 3});
    auto* handler = scene.Add<DaysWithoutFoodHandler>("Systems/DaysWithoutFood");
    handler->calories = calories;
    handler->daysWithoutFood = tally;
    scene.Start();
    scene.Bus().Raise("NightBegins");
    EXPECT_EQ(tally->GetRemainingCount(), 4);
}

TEST(DaysWithoutFoodHandler, StopsCountingWhileDisabled) {
    TestSupport::TestScene scene;
    auto* calories = MakeCounter(scene, "Stats/Calories", {.count = 0});
    auto* tally = MakeCounter(scene, "Stats/Tally", {.max = 100});
    auto* handler = scene.Add<DaysWithoutFoodHandler>("Systems/DaysWithoutFood");
    handler->calories = calories;
    handler->daysWithoutFood = tally;
    scene.Start();
    handler->SetEnabled(false);
    // The only handler added here is disabled, so the raise is marked as one that may find no
    // listener. With calories at 0, a handler still listening would bring the tally to 1.
    scene.Bus().Raise("NightBegins", Engine::RaiseMode::ListenerOptional);
    EXPECT_EQ(tally->GetRemainingCount(), 0);
}

}  // namespace
