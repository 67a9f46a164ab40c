/*
 * Checks a bar that follows a value at one unit per frame, up or down, instead of jumping to it.
 * The fixture puts the value and its display on the same object and hands the display the
 * rectangle to resize. A display with neither must report that once.
 */
#include "core/DisplayValue.h"

#include <gtest/gtest.h>

#include "core/Value.h"
#include "engine/ui/RectTransform.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::DisplayValue;
using TarnwickGame::Value;

struct BarFixture {
    TestSupport::TestScene t;
    Value* value = nullptr;
    DisplayValue* display = nullptr;
    Engine::RectTransform* bar = nullptr;

    BarFixture() {
        bar = t.Add<Engine::RectTransform>("Screen/Bar/Fill");
        value = t.Add<Value>("Screen/Bar");
        display = t.Add<DisplayValue>("Screen/Bar");
        display->barRectCurrentValue = bar;
    }
};

TEST(DisplayValue, TheBarGrowsOneUnitPerFrameTowardTheValue) {
    BarFixture f;
    f.t.Start();  // one frame at value 0
    EXPECT_EQ(f.display->DisplayedValue(), 0);
    f.value->SetCurrentValue(40);
    std::vector<float> widths;
    for (int frame = 0; frame < 45; ++frame) {
        f.t.RunFrames(1);
        widths.push_back(f.bar->Size().x);
    }
    EXPECT_EQ(f.display->DisplayedValue(), 40);
    // The bar is 2 wide per unit: 1 unit after the first frame gives 2, and 40 units after the
    // fortieth (index 39) give 80. The five frames left must not overshoot.
    EXPECT_FLOAT_EQ(widths[0], 2);
    EXPECT_FLOAT_EQ(widths[1], 4);
    EXPECT_FLOAT_EQ(widths[39], 80);
    EXPECT_FLOAT_EQ(widths[44], 80);
    EXPECT_FLOAT_EQ(f.bar->Size().y, 50);
}

TEST(DisplayValue, TheBarShrinksBackTheSameWay) {
    BarFixture f;
    f.value->startingValue = 3;
    f.t.Start();
    // Five frames are more than the three needed to climb from 0 to 3.
    f.t.RunFrames(5);
    EXPECT_EQ(f.display->DisplayedValue(), 3);
    f.value->SetCurrentValue(1);
    f.t.RunFrames(1);
    EXPECT_EQ(f.display->DisplayedValue(), 2);
    f.t.RunFrames(5);
    EXPECT_EQ(f.display->DisplayedValue(), 1);
    EXPECT_FLOAT_EQ(f.bar->Size().x, 2);
}

TEST(DisplayValue, MissingValueOrBarIsReported) {
    TestSupport::TestScene t;
    t.Add<DisplayValue>("Lonely");
    t.Start();
    t.RunFrames(2);
    // The extra frames must not repeat the error, so the log holds just one.
    ASSERT_EQ(t.Errors().size(), 1u);
    EXPECT_EQ(t.Logged()[0].context, "Lonely");
}

}  // namespace
