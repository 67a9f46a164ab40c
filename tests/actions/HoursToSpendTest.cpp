/*
 * Drives the hour picker and its label through one scene, checking that the count and the text
 * change together and that the count stays between 1 and 12.
 */
#include "actions/HoursToSpend.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::HoursToSpend;
using TestSupport::TestScene;

TEST(HoursToSpend, StartsAtOneHourAndStaysWithinItsLimits) {
    TestScene t;
    auto* label = t.Add<Engine::Text>("Rest/Hours");
    auto* hours = t.Add<HoursToSpend>("Rest/Hours");
    hours->hoursToSpend = 7;  // whatever the scene says, a visit starts at one hour
    t.Start();
    EXPECT_EQ(hours->hoursToSpend, 1);
    EXPECT_EQ(label->GetText(), "Spend 1 hour");

    struct Step {
        bool increase;
        int by;
        int expected;
        const char* label;
    };
    // The steps share one picker, so each starts from the last result: 1 - 1 is held at 1, 1 + 9 =
    // 10, 10 + 5 is held at 12, 12 - 10 = 2 and 2 - 5 is held at 1.
    const Step steps[] = {
        {false, 1, 1, "Spend 1 hour"},   {true, 9, 10, "Spend 10 hours"},
        {true, 5, 12, "Spend 12 hours"}, {false, 10, 2, "Spend 2 hours"},
        {false, 5, 1, "Spend 1 hour"},
    };
    for (const auto& s : steps) {
        if (s.increase) {
            hours->increaseHoursToSpend(s.by);
        } else {
            hours->decreaseHoursToSpend(s.by);
        }
        EXPECT_EQ(hours->hoursToSpend, s.expected);
        EXPECT_EQ(label->GetText(), s.label);
    }
}

}  // namespace
