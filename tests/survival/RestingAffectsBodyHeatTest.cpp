/*
 * Raises StartedResting over different amounts of ground padding and checks what is left of a body
 * heat of 500.
 */
#include "survival/RestingAffectsBodyHeat.h"

#include <gtest/gtest.h>

#include "survival/SurvivalTestKit.h"

namespace {

using SurvivalTest::MakeCounter;
using SurvivalTest::On;

struct Case {
    int padding;
    int expected;
};

class RestingOnGround : public ::testing::TestWithParam<Case> {};

TEST_P(RestingOnGround, BareGroundCostsAHundred) {
    TestSupport::TestScene scene;
    auto* padding = MakeCounter(scene, "GroundPadding", {.count = GetParam().padding});
    auto* bodyheat = MakeCounter(scene, "BodyHeat", {.count = 500, .max = 1000});
    On<TarnwickGame::RestingAffectsBodyHeat>(bodyheat)->groundPadding = padding;
    scene.Start();

    scene.Bus().Raise("StartedResting");
    EXPECT_EQ(bodyheat->GetRemainingCount(), GetParam().expected);
}

// A count of zero or below costs the full 100 and leaves 400, while a single unit of padding is
// enough to prevent the whole loss.
INSTANTIATE_TEST_SUITE_P(Table, RestingOnGround,
                         ::testing::Values(Case{0, 400}, Case{-2, 400}, Case{1, 500}));

}  // namespace
