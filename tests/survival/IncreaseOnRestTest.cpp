/*
 * Raises "StartedResting" once and checks the energy gained, which depends on the count before the
 * rest and is capped by the counter's maximum. A second test leaves the energy counter unset.
 */
#include "survival/IncreaseOnRest.h"

#include <gtest/gtest.h>

#include "survival/SurvivalTestKit.h"

namespace {

using SurvivalTest::MakeCounter;

struct Case {
    int energy;
    int max;
    int expected;
};

class IncreaseOnRestAt : public ::testing::TestWithParam<Case> {};

TEST_P(IncreaseOnRestAt, GivesMoreToAWornOutSurvivor) {
    TestSupport::TestScene scene;
    auto* energy =
        MakeCounter(scene, "Energy", {.count = GetParam().energy, .max = GetParam().max});
    scene.Add<TarnwickGame::IncreaseOnRest>("Rest")->energy = energy;
    scene.Start();

    scene.Bus().Raise("StartedResting");
    EXPECT_EQ(energy->GetRemainingCount(), GetParam().expected);
}

// Up to and including 200 the gain is 340, above it 240: 200 becomes 540 but 201 only 441. 900 +
// 240 = 1140 is cut to 1000.
INSTANTIATE_TEST_SUITE_P(Table, IncreaseOnRestAt,
                         ::testing::Values(Case{200, 1000, 540}, Case{201, 1000, 441},
                                           Case{0, 1000, 340}, Case{900, 1000, 1000}));

TEST(IncreaseOnRest, MissingEnergyIsReported) {
    TestSupport::TestScene scene;
    scene.Add<TarnwickGame::IncreaseOnRest>("Rest");
    scene.Start();
    EXPECT_EQ(scene.Errors(),
              (std::vector<std::string>{"IncreaseOnRest is missing its setting \"energy\""}));
    // Not listening keeps a later rest from reaching the null counter.
    EXPECT_FALSE(scene.Bus().HasListeners("StartedResting"));
}

}  // namespace
