#include "survival/DropOnMinutePassed.h"

#include <gtest/gtest.h>

#include <vector>

#include "survival/SurvivalTestKit.h"

namespace {

using SurvivalTest::MakeCounter;
using SurvivalTest::On;
using TarnwickGame::DropOnMinutePassed;

struct Case {
    const char* name;
    int rate;
    bool everyOther;
    int start;
    std::vector<int> steps;
    std::vector<int> countsAfter;
};

class DropOnMinutePassedSteps : public ::testing::TestWithParam<Case> {};

TEST_P(DropOnMinutePassedSteps, CountsAfterEachStep) {
    const Case& c = GetParam();
    TestSupport::TestScene scene;
    auto* counter = MakeCounter(scene, "Hydration", {.count = c.start});
    auto* drop = On<DropOnMinutePassed>(counter);
    drop->reduceRemainingPerMinute = c.rate;
    drop->reduceEveryOtherMinute = c.everyOther;
    scene.Start();

    std::vector<int> seen;
    for (int minutes : c.steps) {
        scene.Bus().Raise("GameTimeMinutesPassed", minutes);
        seen.push_back(counter->GetRemainingCount());
    }
    EXPECT_EQ(seen, c.countsAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DropOnMinutePassedSteps,
    ::testing::Values(
        // The first one-minute step subtracts; then every second one.
        Case{"EveryOtherMinuteFromAFreshTurn", 1, true, 10, {1, 1, 1, 1, 1}, {9, 9, 8, 8, 7}},
        // A long step takes half its minutes at the full rate and leaves the turn flag alone:
        // the next short step still finds the turn where the previous short one left it.
        Case{"LongStepLeavesTheTurnFlag", 1, true, 100, {1, 30, 1, 1}, {99, 84, 84, 83}},
        // The rate scales long steps only; short steps lose one unit whatever the rate.
        Case{"RateThreeEveryOtherMinute", 3, true, 100, {1, 1, 1, 1, 30}, {99, 99, 98, 98, 53}},
        Case{"TwoMinuteStepCountsAsOneTurn", 1, true, 10, {2, 2}, {9, 9}},
        Case{"ThreeMinuteStepIsALongStep", 2, true, 10, {3}, {8}},
        Case{"EveryMinuteAtTheRate", 2, false, 100, {1, 30, 60}, {98, 38, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
