/*
 * Raises one "HourPassed" and checks that a counter of 10 loses its 2 only while the daylight
 * counter is below 700. The table tests both sides of that edge: 700 leaves 10, and 699 gives 8.
 */
#include "survival/DecreaseOnNight.h"

#include <gtest/gtest.h>

#include "survival/SurvivalTestKit.h"

namespace {

using SurvivalTest::MakeCounter;
using SurvivalTest::On;

struct Case {
    int daylight;
    int expected;
};

class DecreaseOnNightAt : public ::testing::TestWithParam<Case> {};

TEST_P(DecreaseOnNightAt, SubtractsOnlyBelowSevenHundred) {
    TestSupport::TestScene scene;
    auto* daylight = MakeCounter(scene, "Daylight", {.count = GetParam().daylight, .max = 1440});
    auto* counter = MakeCounter(scene, "Torch", {.count = 10});
    // The rule reads daylight through gametime and lowers the counter it was put on.
    auto* rule = On<TarnwickGame::DecreaseOnNight>(counter);
    rule->gametime = daylight;
    rule->reduceRemainingBy = 2;
    scene.Start();

    scene.Bus().Raise("HourPassed");
    EXPECT_EQ(counter->GetRemainingCount(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, DecreaseOnNightAt,
                         ::testing::Values(Case{1440, 10}, Case{700, 10}, Case{699, 8},
                                           Case{0, 8}));

}  // namespace
