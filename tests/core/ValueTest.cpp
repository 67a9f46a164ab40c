/*
 * Checks that Value keeps its current value between its bounds at the start and after each kind of
 * change, and which bound decides when the minimum lies above the maximum.
 */
#include "core/Value.h"

#include <gtest/gtest.h>

#include "support/TestScene.h"

namespace {

using TarnwickGame::Value;

// The settings are filled in before the scene starts, because the starting value is clamped then.
Value* StartedValue(TestSupport::TestScene& t, int starting, int min, int max) {
    auto* v = t.Add<Value>("Bar");
    v->startingValue = starting;
    v->minValue = min;
    v->maxValue = max;
    t.Start();
    return v;
}

TEST(Value, StartsClampedAndEveryChangeStaysInRange) {
    TestSupport::TestScene t;
    auto* v = StartedValue(t, 150, 0, 100);
    EXPECT_EQ(v->GetCurrentValue(), 100);
    // 100 - 300 would be -200, so the result stops at the minimum, 0.
    v->ModifyValue(-300);
    EXPECT_EQ(v->GetCurrentValue(), 0);
    v->ReduceValueByOne();
    EXPECT_EQ(v->GetCurrentValue(), 0);
    v->IncreaseValueByOne();
    EXPECT_EQ(v->GetCurrentValue(), 1);
    v->SetCurrentValue(101);
    EXPECT_EQ(v->GetCurrentValue(), 100);
    v->SetCurrentValue(-1);
    EXPECT_EQ(v->GetCurrentValue(), 0);
    v->SetCurrentValue(2147483647);
    v->ModifyValue(2147483647);  // no wrap-around past the top
    EXPECT_EQ(v->GetCurrentValue(), 100);
}

TEST(Value, WhenTheBoundsCrossTheMaximumWins) {
    for (int set : {-50, 5, 50}) {
        TestSupport::TestScene t;
        // Raising to 20 first and capping at 10 last gives 10 for all three inputs; the reverse
        // order would give 20.
        auto* v = StartedValue(t, set, 20, 10);
        EXPECT_EQ(v->GetCurrentValue(), 10) << set;
        v->SetCurrentValue(set);
        EXPECT_EQ(v->GetCurrentValue(), 10) << set;
    }
}

}  // namespace
