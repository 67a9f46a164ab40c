// The texts the status widgets write, as tables of counts and the labels they give.
#include <gtest/gtest.h>

#include "core/MultipleRemaining.h"
#include "engine/ui/Text.h"
#include "presentation/DisplayDaylightRemainingHours.h"
#include "presentation/DisplayRemainingHours.h"
#include "presentation/ShowCampfireHours.h"
#include "presentation/ShowMultipleRemaining.h"
#include "presentation/ShowPlayTime.h"
#include "support/TestScene.h"

namespace {

using namespace TarnwickGame;
using TestSupport::TestScene;

// One row of a table: the count handed to a widget's TextFor and the exact label expected back,
// spaces included.
struct TextCase {
    int count;
    const char* text;
};

// Zero and below share one text. Counts up to 60 stay in minutes, with two spaces before the unit
// up to 20 and one from 21. From 61 on the count is split by 60: 125 gives 125 / 60 = 2 hours and
// 125 % 60 = 5 minutes.
TEST(ShowCampfireHours, WritesMinutesThenHoursAndMinutes) {
    for (const auto& c :
         {TextCase{-3, "无"}, TextCase{0, "无"}, TextCase{1, "1  分钟"}, TextCase{20, "20  分钟"},
          TextCase{21, "21 分钟"}, TextCase{60, "60 分钟"}, TextCase{61, "1 小时 1 分钟"},
          TextCase{119, "1 小时 59 分钟"}, TextCase{120, "2 小时 0 分钟"},
          TextCase{125, "2 小时 5 分钟"}}) {
        EXPECT_EQ(ShowCampfireHours::TextFor(c.count), c.text) << c.count;
    }
}

// Hours are rounded up: 61 minutes already read as 2 hours and 121 as 3. Anything from 1 to 59
// gets the vague wording, and zero or less an empty label.
TEST(DisplayRemainingHours, RoughHoursFromMinutes) {
    for (const auto& c :
         {TextCase{-1, ""}, TextCase{0, ""}, TextCase{1, "HOUR OR SO"}, TextCase{59, "HOUR OR SO"},
          TextCase{60, "1 HOUR"}, TextCase{61, "2 HOURS"}, TextCase{120, "2 HOURS"},
          TextCase{121, "3 HOURS"}}) {
        EXPECT_EQ(DisplayRemainingHours::TextFor(c.count), c.text) << c.count;
    }
}

// The counter runs down from 1440, and 720 divides day from night. Above it the label counts what
// is left over 720, rounded up to hours: 781 - 720 = 61 minutes gives 2. From 720 down it counts
// the rest itself, so 720 gives 12, and zero still reads as one hour.
TEST(DisplayDaylightRemainingHours, DaylightAndDarknessLeft) {
    for (const auto& c : {TextCase{1440, "12 剩余日照小时数"}, TextCase{781, "2 剩余日照小时数"},
                          TextCase{780, "剩余1小时日光"}, TextCase{721, "剩余1小时日光"},
                          TextCase{720, "12 剩余小时黑暗"}, TextCase{61, "2 剩余小时黑暗"},
                          TextCase{60, "剩余1小时黑暗"}, TextCase{1, "剩余1小时黑暗"},
                          TextCase{0, "剩余1小时黑暗"}}) {
        EXPECT_EQ(DisplayDaylightRemainingHours::TextFor(c.count), c.text) << c.count;
    }
}

TEST(DisplayDaylightRemainingHours, NightBackgroundAndColourFollowTheCounter) {
    TestScene t;
    auto* daylight = t.Add<MultipleRemaining>("Clock/Daylight");
    daylight->remainingMax = 1440;
    // 721 is the last count of daylight, so taking off a single one crosses into night at 720.
    daylight->remainingCount = 721;
    auto* widget = t.Add<DisplayDaylightRemainingHours>("Clock/Daylight");
    widget->currentValueText = t.Add<Engine::Text>("Hud/Daylight");
    widget->nightBackgroundGO = t.Object("Hud/Night");
    widget->daycolor = {1, 1, 0, 1};
    widget->nightcolor = {0, 0, 1, 1};
    t.Start();
    EXPECT_FALSE(widget->nightBackgroundGO->ActiveSelf());
    EXPECT_EQ(widget->currentValueText->color, widget->daycolor);
    daylight->ReduceRemainingCountBy(1);
    EXPECT_TRUE(widget->nightBackgroundGO->ActiveSelf()) << "at the change, not a frame later";
    EXPECT_EQ(widget->currentValueText->color, widget->nightcolor);
    EXPECT_EQ(widget->currentValueText->GetText(), "12 剩余小时黑暗");
    // Disabled it lets the counter go; enabled again it shows the count of the moment.
    widget->SetEnabled(false);
    daylight->SetRemainingCountTo(1000);
    EXPECT_EQ(widget->currentValueText->GetText(), "12 剩余小时黑暗");
    widget->SetEnabled(true);
    EXPECT_FALSE(widget->nightBackgroundGO->ActiveSelf());
    // 1000 - 720 = 280 minutes of daylight, which is 4.67 hours and rounds up to 5.
    EXPECT_EQ(widget->currentValueText->GetText(), "5 剩余日照小时数");
}

TEST(ShowPlayTime, MinutesRoundHalvesToEven) {
    ShowPlayTime widget;
    for (const auto& c : {TextCase{0, "PLAYTIME:  0 min"}, TextCase{29, "PLAYTIME:  0 min"},
                          TextCase{30, "PLAYTIME:  0 min"}, TextCase{31, "PLAYTIME:  1 min"},
                          TextCase{90, "PLAYTIME:  2 min"}, TextCase{150, "PLAYTIME:  2 min"},
                          TextCase{151, "PLAYTIME:  3 min"}}) {
        EXPECT_EQ(widget.TextFor(c.count), c.text) << c.count;
    }
}

// A counter and the widget that shows it, on separate objects and joined through the widget's
// remaining setting. The scene is not started here, so that a test can first set the count and the
// widget's options.
struct Label {
    TestScene t;
    MultipleRemaining* counter = nullptr;
    ShowMultipleRemaining* widget = nullptr;
    Engine::Text* text = nullptr;

    Label() {
        counter = t.Add<MultipleRemaining>("Gear/Arrows");
        counter->remainingMax = 100;
        text = t.Add<Engine::Text>("Hud/Arrows");
        widget = t.Add<ShowMultipleRemaining>("Hud/Arrows");
        widget->remaining = counter;
        widget->prefixText = "x";
        widget->postfixText = " arrows";
        widget->postfixTextSingular = " arrow";
    }
};

// The singular postfix is for exactly 1. With showTextWhenZero set, a count of zero or less puts a
// dash in place of both number and postfix; without it, zero is written as a number with the
// plural.
TEST(ShowMultipleRemaining, PrefixCountAndSingularOrPluralPostfix) {
    struct Case {
        bool showTextWhenZero;
        int count;
        const char* text;
    };
    for (const auto& c :
         {Case{false, 1, "x1 arrow"}, Case{false, 2, "x2 arrows"}, Case{false, 0, "x0 arrows"},
          Case{true, 0, "x-"}, Case{true, -2, "x-"}, Case{true, 1, "x1 arrow"}}) {
        // A new scene for each row, because the settings have to be in place before Start.
        Label l;
        l.widget->showTextWhenZero = c.showTextWhenZero;
        l.counter->remainingCount = c.count;
        l.t.Start();
        EXPECT_EQ(l.text->GetText(), c.text) << c.count;
    }
}

TEST(ShowMultipleRemaining, FollowsTheCountAndColoursItWhenLow) {
    Label l;
    l.widget->changeColorWhenLowerThan = true;
    // The comparison is strict: a count of 3 keeps the default colour and 2 is the first to get
    // the low one.
    l.widget->useLowValueWhenLowerThan = 3;
    l.counter->remainingCount = 3;
    l.t.Start();
    EXPECT_EQ(l.text->color, l.widget->defaultColor);
    l.counter->ReduceRemainingCountByOne();
    EXPECT_EQ(l.text->GetText(), "x2 arrows") << "at once, with no frame between";
    EXPECT_EQ(l.text->color, l.widget->lowValueColor);
}

TEST(ShowMultipleRemaining, NamesMissingSettings) {
    TestScene t;
    t.Add<ShowMultipleRemaining>("Hud/Arrows");
    t.Start();
    // An assertion that ends the test on failure, as the next check reads the first logged line
    // and needs one to be there.
    ASSERT_EQ(t.Errors(), std::vector<std::string>{
                              "ShowMultipleRemaining is missing its setting \"remaining\""});
    EXPECT_EQ(t.Logged()[0].context, "Hud/Arrows");
}

// The widget is given a text but no counter, and takes the MultipleRemaining on its own object,
// Camp/Fire. That this is no error is checked at the end.
TEST(ShowCampfireHours, UsesTheOwnCounterWhenNoneIsSet) {
    TestScene t;
    auto* fire = t.Add<MultipleRemaining>("Camp/Fire");
    fire->remainingMax = 1000;
    fire->remainingCount = 61;
    auto* widget = t.Add<ShowCampfireHours>("Camp/Fire");
    widget->currentValueText = t.Add<Engine::Text>("Camp/Fire/Time");
    t.Start();
    EXPECT_EQ(widget->currentValueText->GetText(), "1 小时 1 分钟");
    fire->ReduceRemainingCountToZero();
    EXPECT_EQ(widget->currentValueText->GetText(), "无");
    EXPECT_TRUE(t.Errors().empty());
}

}  // namespace
