#include "survival/ThawWhenWarm.h"

#include <gtest/gtest.h>

#include <vector>

#include "survival/SurvivalTestKit.h"

namespace {

using SurvivalTest::MakeCounter;
using SurvivalTest::On;
using TarnwickGame::ThawWhenWarm;

struct Case {
    const char* name;
    int bodyheat;
    int frostStart;
    std::vector<int> steps;  // minutes of each clock step
    std::vector<int> frostAfter;
};

class ThawWhenWarmSteps : public ::testing::TestWithParam<Case> {};

TEST_P(ThawWhenWarmSteps, FrostAfterEachStep) {
    const Case& c = GetParam();
    TestSupport::TestScene scene;
    auto* bodyheat = MakeCounter(scene, "Body Heat", {.count = c.bodyheat, .max = 26000});
    auto* frost = MakeCounter(scene, "Frost", {.count = c.frostStart, .max = 300});
    auto* thaw = On<ThawWhenWarm>(frost);
    thaw->bodyheat = bodyheat;
    thaw->thawPerMinute = 5;
    scene.Start();

    std::vector<int> seen;
    for (int minutes : c.steps) {
        scene.Bus().Raise("GameTimeMinutesPassed", minutes);
        seen.push_back(frost->GetRemainingCount());
    }
    EXPECT_EQ(seen, c.frostAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ThawWhenWarmSteps,
    ::testing::Values(
        // A minute at a time in play, half an hour at a time while an action's time passes.
        Case{"WarmThawsByTheMinute", 1, 0, {1, 1, 30}, {5, 10, 160}},
        // Thawed out within the hour, and never past the counter's top.
        Case{"AnHourThawsTheWorstFrost", 500, 0, {30, 30, 1}, {150, 300, 300}},
        Case{"ANearlyClearViewStopsAtClear", 500, 298, {1}, {300}},
        // Frozen, the frost stays where real time took it.
        Case{"FrozenKeepsTheFrost", 0, 120, {1, 30, 60}, {120, 120, 120}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
