/*
 * Checks how a stat bar moves towards its counter, writes its percentage and picks its colours,
 * for the bar that shows a count and, at the end, for the one that shows a maximum. The bar keeps
 * its own displayed value, which nears the count by one step a frame, so tests change the counter,
 * run frames and then read the bar. Fill and percentage come from that displayed value against the
 * maximum, while the warning colours follow the counter itself and can change before the bar has
 * moved far.
 */
#include "presentation/DisplayMultipleRemaining.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MultipleRemaining.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/DisplayRemainingMax.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::DisplayMultipleRemaining;
using TarnwickGame::DisplayRemainingMax;
using TarnwickGame::MultipleRemaining;
using TestSupport::TestScene;

// The counter and the bar share one object and nothing else links them, so the bar has to find the
// counter there. The images and texts lie elsewhere and are wired by hand.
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
        // The colours are unlike each other, so a check can tell which one was applied.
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
    // From 1, eighteen steps of 51 make 1 + 918 = 919. The gap is then 81, no longer above 100, so
    // the rest goes one unit a frame: 80 frames to 999 and one more to 1000. With the first frame
    // that makes a hundred.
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
    // With a gap above 100 the step is 51, otherwise 1, and the result is never below 1. So 898
    // goes to 949 with a gap of 102, but 900 only to 901 with a gap of 100. An empty counter still
    // shows 1.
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
    // The exact values are 0.5, 1.5, 2.5, 2.6 and 33.3 percent. Rounding halves up would give 1
    // and 3 for the first and third.
    for (const Case& c : {Case{5, 1000, "0 %"}, Case{15, 1000, "2 %"}, Case{25, 1000, "2 %"},
                          Case{26, 1000, "3 %"}, Case{1, 3, "33 %"}}) {
        StatBar s(c.count, c.max);
        s.t.Start();
        // More frames than these small counts need, so the text is read once the bar has settled.
        s.t.RunFrames(200);
        EXPECT_EQ(s.bar->statValueText->GetText(), c.text) << c.count << "/" << c.max;
    }
}

// A settled bar follows a new maximum, and a percentage it showed before is written again.
TEST(DisplayMultipleRemaining, ASettledBarFollowsItsMaximum) {
    StatBar s(400);
    s.t.Start();
    s.t.RunFrames(200);
    struct Step {
        int max;
        float fill;
        const char* text;
    };
    // The displayed value stays at 400 units throughout; only the division changes, such as 400 /
    // 500 = 0.8. The last step returns to the first maximum, which would fail if the text were
    // compared with an outdated one and skipped.
    for (const Step& step : {Step{1000, 0.4f, "40 %"}, Step{500, 0.8f, "80 %"},
                             Step{2000, 0.2f, "20 %"}, Step{1000, 0.4f, "40 %"}}) {
        s.counter->remainingMax = step.max;
        s.t.RunFrames(1);
        EXPECT_EQ(s.bar->DisplayValue(), 400);
        EXPECT_FLOAT_EQ(s.bar->statBarImage->fillAmount, step.fill) << step.max;
        EXPECT_EQ(s.bar->statValueText->GetText(), step.text) << step.max;
    }
}

TEST(DisplayMultipleRemaining, LowColoursFollowTheCountNotTheBar) {
    StatBar s(1000);
    s.t.Start();
    s.t.RunFrames(30);
    // One below the default limit of 200. A single frame lowers the bar by at most 51, so it is
    // still far above the limit when the colours are checked.
    s.counter->remainingCount = 199;
    s.t.RunFrames(1);
    EXPECT_GT(s.bar->DisplayValue(), 199) << "the bar is still on its way down";
    EXPECT_EQ(s.bar->statBarImage->color, s.bar->lowValueBarColor);
    EXPECT_EQ(s.bar->statValueText->color, s.bar->lowValueTextColor);
    EXPECT_EQ(s.bar->statText->color, s.bar->lowValueTextColor);
    // The limit itself isn't low: the comparison is strict, and the colour turns back within one
    // frame.
    s.counter->remainingCount = 200;
    s.t.RunFrames(1);
    EXPECT_EQ(s.bar->statBarImage->color, s.bar->defaultBarColor);
}

TEST(DisplayMultipleRemaining, WithoutACounterItNamesItsObject) {
    TestScene t;
    t.Add<DisplayMultipleRemaining>("Hud/Water");
    t.Start();
    // Further frames must not repeat the report, so exactly one error is expected.
    t.RunFrames(2);
    ASSERT_EQ(t.Errors().size(), 1u);
    EXPECT_NE(t.Errors()[0].find("Water"), std::string::npos);
}

// Each bar warns below its own default limit: the count bar at 200 units, the maximum bar at 20.
TEST(StatBars, EachWarnsBelowItsOwnDefaultLimit) {
    struct Case {
        int value;
        bool countBarLow;
        bool maxBarLow;
    };
    for (const Case& c : {Case{19, true, true}, Case{20, true, false}, Case{199, true, false},
                          Case{200, false, false}}) {
        TestScene t;
        auto* counter = t.Add<MultipleRemaining>("Stats/Food");
        // Count and maximum get the same number, so both bars judge the same value and differ only
        // in their limits. The cases lie on both sides of 20 and of 200.
        counter->remainingMax = c.value;
        counter->remainingCount = c.value;
        auto* countBar = t.Add<DisplayMultipleRemaining>("Stats/Food");
        // Only the bar image is wired. The background and the texts stay unset, and the bars must
        // still colour what they have.
        countBar->statBarImage = t.Add<Engine::Image>("Hud/Count");
        auto* maxBar = t.Add<DisplayRemainingMax>("Stats/Food");
        maxBar->statBarImage = t.Add<Engine::Image>("Hud/Max");
        t.Start();
        // Coloured from the first frame, low or not (a new image is white).
        EXPECT_EQ(countBar->statBarImage->color,
                  c.countBarLow ? countBar->lowValueBarColor : countBar->defaultBarColor)
            << c.value;
        EXPECT_EQ(maxBar->statBarImage->color,
                  c.maxBarLow ? maxBar->lowValueBarColor : maxBar->defaultBarColor)
            << c.value;
    }
}

// Scene files name the bars' settings; the maximum bar has no stat name to colour.
TEST(StatBars, SceneFileKeys) {
    // These ten keys have to match the fields exactly, because the sizes are compared at the end:
    // ten for the maximum bar and eleven for the count bar. A field added to both bars has to be
    // added here too.
    const std::vector<std::string> shared = {
        "statBarImage",     "statBarBackgroundImage", "statValueText", "defaultBackgroundColor",
        "defaultBarColor",  "defaultTextColor",       "lowValueLimit", "lowValueBackgroundColor",
        "lowValueBarColor", "lowValueTextColor"};
    Engine::TypeRegistry registry;
    registry.Register<DisplayMultipleRemaining>("DisplayMultipleRemaining");
    registry.Register<DisplayRemainingMax>("DisplayRemainingMax");
    const auto* countBar = registry.Find("DisplayMultipleRemaining");
    const auto* maxBar = registry.Find("DisplayRemainingMax");
    // Stops the test here if a type wasn't found, since both pointers are followed below.
    ASSERT_TRUE(countBar && maxBar);
    for (const auto& key : shared) {
        EXPECT_NE(countBar->FindField(key), nullptr) << key;
        EXPECT_NE(maxBar->FindField(key), nullptr) << key;
    }
    EXPECT_NE(countBar->FindField("statText"), nullptr);
    EXPECT_EQ(maxBar->FindField("statText"), nullptr);
    EXPECT_EQ(countBar->fields.size(), shared.size() + 1);
    EXPECT_EQ(maxBar->fields.size(), shared.size());
}

}  // namespace
