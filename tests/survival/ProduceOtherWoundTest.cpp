/*
 * Raises HourPassed once against a wound counter of 3 and checks what the linked counter holds
 * afterwards, once for each row of the table.
 */
#include "survival/ProduceOtherWound.h"

#include <gtest/gtest.h>

#include "survival/SurvivalTestKit.h"

namespace {

using SurvivalTest::MakeCounter;
using SurvivalTest::On;

struct Case {
    int other;
    int otherMax;
    int expected;
};

class ProduceOtherWoundHourly : public ::testing::TestWithParam<Case> {};

// The other wound is set, up or down, to the severity (cut to its maximum) every hour.
TEST_P(ProduceOtherWoundHourly, SetsTheOtherWoundToTheSeverity) {
    TestSupport::TestScene scene;
    auto* wound = MakeCounter(scene, "LegInjury", {.count = 3});
    auto* other =
        MakeCounter(scene, "Limp", {.count = GetParam().other, .max = GetParam().otherMax});
    On<TarnwickGame::ProduceOtherWound>(wound)->otherWound = other;
    scene.Start();

    scene.Bus().Raise("HourPassed");
    EXPECT_EQ(other->GetRemainingCount(), GetParam().expected);
}

// Starting from 30 the counter comes down to 24 and from 0 it goes up to 24; in the last row the
// maximum of 20 cuts the same 24 to 20.
INSTANTIATE_TEST_SUITE_P(Table, ProduceOtherWoundHourly,
                         ::testing::Values(Case{30, 100, 24}, Case{0, 100, 24}, Case{5, 20, 20}));

}  // namespace
