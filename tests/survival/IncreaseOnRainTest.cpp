/*
 * Sends one time step to a rain catcher and checks how far it fills: two units a minute, given
 * only when the rain count is at least 1 and the catcher is at or below its low mark of 10.
 */
#include "survival/IncreaseOnRain.h"

#include <gtest/gtest.h>

#include "survival/SurvivalTestKit.h"

namespace {

using SurvivalTest::MakeCounter;
using SurvivalTest::On;

struct Case {
    const char* name;
    int rain;
    int start;
    int max;
    int minutes;
    int expected;
};

class IncreaseOnRainStep : public ::testing::TestWithParam<Case> {};

TEST_P(IncreaseOnRainStep, FillsOnlyWhileRainingAndAtOrBelowLow) {
    const Case& c = GetParam();
    TestSupport::TestScene scene;
    auto* rain = MakeCounter(scene, "Rain", {.count = c.rain});
    auto* catcher = MakeCounter(scene, "RainCatcher", {.count = c.start, .max = c.max, .low = 10});
    On<TarnwickGame::IncreaseOnRain>(catcher)->rain = rain;
    scene.Start();

    scene.Bus().Raise("GameTimeMinutesPassed", c.minutes);
    EXPECT_EQ(catcher->GetRemainingCount(), c.expected);
}

// The low mark is checked once for the whole step, so 9 + 30 * 2 = 69 runs well past 10, and a
// maximum of 40 cuts the same sum. The strength of the rain does not change the rate: rain 1 also
// gives two a minute, 10 to 12.
INSTANTIATE_TEST_SUITE_P(
    Table, IncreaseOnRainStep,
    ::testing::Values(Case{"OvershootsLowOnALongStep", 5, 9, 100, 30, 69},
                      Case{"CappedByTheMaximum", 5, 9, 40, 30, 40},
                      Case{"AtLowStillFills", 1, 10, 100, 1, 12},
                      Case{"AboveLowStops", 5, 11, 100, 30, 11},
                      Case{"DryDoesNothing", 0, 0, 100, 30, 0},
                      // A negative rain count is not rain for this rule (it asks for 1 or more).
                      Case{"NegativeRainIsDry", -3, 0, 100, 30, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
