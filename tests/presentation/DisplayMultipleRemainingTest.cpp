#include "presentation/DisplayMultipleRemaining.h"

#include <gtest/gtest.h>

#include "core/MultipleRemaining.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::DisplayMultipleRemaining;
using TarnwickGame::MultipleRemaining;
using TestSupport::TestScene;

struct StatBar {
    TestScene t;
    MultipleRemaining* counter = nullptr;
    DisplayMultipleRemaining* bar = nullptr;

    explicit StatBar(int count, int max = 1000) {
        counter = t.Add<MultipleRemaining>("Stats/Food");
        counter->remainingMax = max;
        counter->remainingCount = count;
        bar = t.Add<DisplayMultipleRemaining>("Stats/Food");
        bar->statBarImage = t.Add<Engine::Image>("Hud/Food/Bar");
        bar->statBarBackgroundImage = t.Add<Engine::Image>("Hud/Food");
        bar->statText = t.Add<Engine::Text>("Hud/Food/Name");
        bar->statValueText = t.Add<Engine::Text>("Hud/Food/Value");
        bar->defaultBarColor = {0, 1, 0, 1};
        bar->lowValueBarColor = {1, 0, 0, 1};
        bar->lowValueTextColor = {1, 0.5f, 0.5f, 1};
    }
};

TEST(DisplayMultipleRemaining, AJumpFromZeroToAThousandTakesAHundredFrames) {
    StatBar s(0);
    s.t.Start();  // the first frame
    EXPECT_EQ(s.bar->DisplayValue(), 1) << "never below one unit";
    s.counter->remainingCount = 1000;
    s.t.RunFrames(18);
    EXPECT_EQ(s.bar->DisplayValue(), 919);
    s.t.RunFrames(80);
    EXPECT_EQ(s.bar->DisplayValue(), 999);
    s.t.RunFrames(1);
    EXPECT_EQ(s.bar->DisplayValue(), 1000);
    EXPECT_FLOAT_EQ(s.bar->statBarImage->fillAmount, 1);
    EXPECT_EQ(s.bar->statValueText->GetText(), "100 %");
}

TEST(DisplayMultipleRemaining, StepsTowardTheCount) {
    struct Case {
        int shown;
        int count;
        int next;
    };
    const Case cases[] = {
        {0, 1000, 51},   {898, 1000, 949}, {900, 1000, 901}, {1000, 0, 949},
        {101, 0, 50},    {100, 0, 99},     {5, 0, 4},        {1, 0, 1},
        {500, 500, 500}, {0, 0, 1},        {200, 301, 251},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DisplayMultipleRemaining::StepToward(c.shown, c.count), c.next)
            << c.shown << " toward " << c.count;
    }
}

TEST(DisplayMultipleRemaining, PercentRoundsHalvesToEven) {
    struct Case {
        int count;
        int max;
        const char* text;
    };
    for (const Case& c : {Case{5, 1000, "0 %"}, Case{15, 1000, "2 %"}, Case{25, 1000, "2 %"},
                          Case{26, 1000, "3 %"}, Case{1, 3, "33 %"}}) {
        StatBar s(c.count, c.max);
        s.t.Start();
        s.t.RunFrames(200);
        EXPECT_EQ(s.bar->statValueText->GetText(), c.text) << c.count << "/" << c.max;
    }
}

TEST(DisplayMultipleRemaining, LowColoursFollowTheCountNotTheBar) {
    StatBar s(1000);
    s.t.Start();
    s.t.RunFrames(30);
    s.counter->remainingCount = 199;
    s.t.RunFrames(1);
    EXPECT_GT(s.bar->DisplayValue(), 199) << "the bar is still on its way down";
    EXPECT_EQ(s.bar->statBarImage->color, s.bar->lowValueBarColor);
    EXPECT_EQ(s.bar->statValueText->color, s.bar->lowValueTextColor);
    EXPECT_EQ(s.bar->statText->color, s.bar->lowValueTextColor);
    s.counter->remainingCount = 200;
    s.t.RunFrames(1);
    EXPECT_EQ(s.bar->statBarImage->color, s.bar->defaultBarColor);
}

TEST(DisplayMultipleRemaining, WithoutACounterItNamesItsObject) {
    TestScene t;
    t.Add<DisplayMultipleRemaining>("Hud/Water");
    t.Start();
    t.RunFrames(2);
    ASSERT_EQ(t.Errors().size(), 1u);
    EXPECT_NE(t.Errors()[0].find("Water"), std::string::npos);
}

}  // namespace
