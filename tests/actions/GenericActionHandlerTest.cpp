/*
 * Drives the action screen in a scene built in code, with the real clock and progress bar, and
 * checks both what is shown and which events are raised. The fixture wires the panels, starts the
 * scene and attaches the listeners; each test that uses it then calls the handler or raises an
 * event and advances simulated time. Several waits sit just before or after 2.5 seconds, the time
 * a bar needs at normal speed.
 */
#include "actions/GenericActionHandler.h"

#include <gtest/gtest.h>

#include "actions/GenericActionProgressbar.h"
#include "core/GameTimeTicks.h"
#include "core/MultipleRemaining.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EventRecorder.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::GameTimeTicks;
using TarnwickGame::GenericActionHandler;
using TarnwickGame::GenericActionProgressbar;
using TarnwickGame::MultipleRemaining;
using TestSupport::EventRecorder;
using TestSupport::TestScene;

// Answers the events the action screen raises that nothing else in this scene hears.
class Sink : public Engine::Component {
public:
    // Counts how often the event is raised, not how many minutes passed, since the argument is
    // ignored.
    int minutePasses = 0;
    int hourPasses = 0;
    void OnMinutes(int) { ++minutePasses; }
    void OnHour() { ++hourPasses; }
    // Gives an event a listener without touching the counts.
    void OnNothing() {}
};

// The action screen wired as the template wires it, with the real clock listening.
struct ActionScreen {
    // Comes first because the recorder is built from its bus, and so the scene also outlives the
    // recorder on destruction.
    TestScene t;
    GenericActionHandler* handler = nullptr;
    GenericActionProgressbar* bar = nullptr;
    MultipleRemaining* energy = nullptr;
    GameTimeTicks* clock = nullptr;
    Sink* sink = nullptr;
    EventRecorder recorder{t.Bus()};

    ActionScreen() {
        // At 800 against a low value of 200 the survivor starts rested; tests lower the count when
        // they want the exhausted note.
        energy = t.Add<MultipleRemaining>("Stats/Energy");
        energy->remainingMax = 1000;
        energy->remainingCount = 800;
        energy->lowValue = 200;
        auto* daylight = t.Add<MultipleRemaining>("Stats/Daylight");
        daylight->remainingMax = 1440;
        daylight->remainingCount = 1000;
        clock = t.Add<GameTimeTicks>("Systems/Clock");
        clock->daylightRemaining = daylight;
        sink = t.Add<Sink>("Systems/Sink");

        t.Object("Actions");
        handler = t.Add<GenericActionHandler>("Overlay");
        handler->actionsContainer = t.Object("Actions");
        handler->genericActionContainer = t.Object("Overlay/Action");
        handler->actionTitle = t.Add<Engine::Text>("Overlay/Action/Title");
        handler->actionTime = t.Add<Engine::Text>("Overlay/Action/Time");
        handler->showExhaustedModifier = t.Object("Overlay/Action/Exhausted");
        handler->progressbarContainer = t.Object("Overlay/Action/Progress");
        auto* fill = t.Add<Engine::Image>("Overlay/Action/Progress/Fill");
        bar = t.Add<GenericActionProgressbar>("Overlay/Action/Progress/Fill");
        bar->progressbarImage = fill;
        handler->progressbar = bar;
        handler->ActionResultContainer = t.Object("Overlay/Action/Result");
        handler->actionResultText = t.Add<Engine::Text>("Overlay/Action/Result/Text");
        handler->genericNotificationContainer = t.Object("Overlay/Notification");
        handler->notificationText = t.Add<Engine::Text>("Overlay/Notification/Text");
        handler->failNotificationContainer = t.Object("Overlay/Fail");
        handler->failedNotificationText = t.Add<Engine::Text>("Overlay/Fail/Text");
        handler->energy = energy;
        // Hidden before the scene starts, so a panel found visible later was opened by the
        // handler.
        for (const char* panel : {"Overlay/Action", "Overlay/Notification", "Overlay/Fail"}) {
            t.Object(panel)->SetActive(false);
        }
        // Recording begins before the start, so events raised while starting would show up in the
        // lists. The int argument is kept as text, which is why tests expect "60" and not 60.
        recorder.Record("DoingGenericAction", Engine::EventSignature::Int);
        recorder.Record("GenericProgressBarCompleted");
        recorder.Record("UnlockAchievementNauseous");
        t.Start();
        t.Bus().Listen("GameTimeMinutesPassed", sink, &Sink::OnMinutes);
        t.Bus().Listen("HourPassed", sink, &Sink::OnHour);
        // Begun last, once the sink is there to answer the minutes and hours it raises.
        clock->Begin();
    }

    // Relies on the same path giving back the same object, as the wiring in the constructor does
    // too.
    bool Shown(const char* path) { return t.Object(path)->ActiveInHierarchy(); }
    bool ResultShown() { return Shown("Overlay/Action/Result"); }
    bool BarShown() { return Shown("Overlay/Action/Progress"); }
    bool TitleShown() { return Shown("Overlay/Action/Title"); }
    const std::string& TimeText() { return handler->actionTime->GetText(); }
};

TEST(GenericActionHandler, SixtyMinutesAnnouncedBarRunsThenResultIsRevealed) {
    ActionScreen s;
    s.handler->ShowActionUI("收集木材", "我找到了一些木头", 60);

    // The minutes are announced as the action opens, not when its result appears.
    EXPECT_EQ(s.recorder.Events(),
              (std::vector<TestSupport::RecordedEvent>{{"DoingGenericAction", "60"}}));
    // No frame has run yet, so the clock must have taken the minutes during the call itself.
    EXPECT_EQ(s.clock->fastforwardminutes, 60);
    EXPECT_TRUE(s.Shown("Overlay/Action"));
    EXPECT_TRUE(s.TitleShown());
    EXPECT_TRUE(s.BarShown());
    EXPECT_FALSE(s.ResultShown());
    EXPECT_EQ(s.handler->actionTitle->GetText(), "收集木材");
    EXPECT_EQ(s.TimeText(), "1 小时");
    EXPECT_EQ(s.handler->actionResultText->GetText(), "我找到了一些木头");

    s.t.RunSeconds(2.4);
    EXPECT_FALSE(s.ResultShown()) << "the bar takes its own 2.5 seconds";
    EXPECT_EQ(s.sink->hourPasses, 1) << "the clock spent the hour in two frames meanwhile";
    EXPECT_EQ(s.recorder.Count("GenericProgressBarCompleted"), 0);

    // 2.4 plus 0.15 makes 2.55, so the bar's end at 2.5 lies between the two groups of checks.
    s.t.RunSeconds(0.15);
    EXPECT_EQ(s.recorder.Count("GenericProgressBarCompleted"), 1);
    EXPECT_TRUE(s.ResultShown());
    EXPECT_FALSE(s.BarShown());
    EXPECT_FALSE(s.TitleShown());
    EXPECT_TRUE(s.t.Errors().empty());
}

TEST(GenericActionHandler, ZeroMinutesShowsTheResultAtOnceAndStillAnnouncesZero) {
    ActionScreen s;
    // 100 is below the low mark of 200, so a hidden exhausted note cannot be put down to a rested
    // survivor.
    s.energy->remainingCount = 100;
    s.handler->ShowActionUI("检查", "什么都没有", 0);

    EXPECT_EQ(s.recorder.Events(),
              (std::vector<TestSupport::RecordedEvent>{{"DoingGenericAction", "0"}}));
    EXPECT_TRUE(s.ResultShown());
    EXPECT_FALSE(s.BarShown());
    EXPECT_FALSE(s.TitleShown());
    EXPECT_FALSE(s.Shown("Overlay/Action/Exhausted")) << "hidden even while tired";
    EXPECT_EQ(s.TimeText(), "0 分钟");
    // Longer than a full bar takes, so a count of zero means that no bar ran at all, not that one
    // is still filling.
    s.t.RunSeconds(3);
    EXPECT_EQ(s.recorder.Count("GenericProgressBarCompleted"), 0);
}

TEST(GenericActionHandler, ExhaustedNoteFollowsTheEnergyCounter) {
    ActionScreen s;
    s.energy->remainingCount = 200;  // at the low mark counts as low
    s.handler->ShowActionUI("a", "b", 30);
    EXPECT_TRUE(s.Shown("Overlay/Action/Exhausted"));
    s.t.RunSeconds(3);
    EXPECT_FALSE(s.Shown("Overlay/Action/Exhausted")) << "the result panel hides it";

    // One above the mark is the smallest count that is no longer low.
    s.energy->remainingCount = 201;
    s.handler->ShowActionUI("a", "b", 30);
    EXPECT_FALSE(s.Shown("Overlay/Action/Exhausted"));
}

TEST(GenericActionHandler, TimeTextIsBlankWhenTheHoursAreHidden) {
    ActionScreen s;
    s.handler->ShowActionUIbutHideTime("a", "b", 60);
    EXPECT_EQ(s.TimeText(), "");
    // Hiding the time affects the text only; the action is still announced.
    EXPECT_EQ(s.recorder.Count("DoingGenericAction"), 1);
}

TEST(GenericActionHandler, SlowMotionSlowsOnlyTheCurrentRun) {
    ActionScreen s;
    s.handler->ShowActionUI("a", "b", 30);
    s.t.RunSeconds(1);
    s.handler->SlowMotion();
    s.t.RunSeconds(5);
    EXPECT_FALSE(s.ResultShown())
        << "0.4 filled, then 0.1 per second: full 6 seconds after slowing";
    // Five slow seconds bring the fill from 0.4 to 0.9, and 1.1 more would carry it to 1.01, past
    // full.
    s.t.RunSeconds(1.1);
    EXPECT_TRUE(s.ResultShown());

    s.handler->ShowActionUI("a", "b", 30);
    // A new action must restore the speed: at the slow rate, the 2.6 seconds below would fill only
    // 0.26.
    EXPECT_FLOAT_EQ(s.bar->speedPercentPerSecond, GenericActionProgressbar::NORMAL_SPEED);
    s.t.RunSeconds(2.6);
    EXPECT_TRUE(s.ResultShown());
}

TEST(GenericActionHandler, AutoCloseShutsTheScreenAfterItsDelay) {
    ActionScreen s;
    s.handler->HideActions();
    s.handler->ShowActionUIandAutoClose("休息", 60);
    EXPECT_EQ(s.TimeText(), "");
    EXPECT_EQ(s.handler->actionResultText->GetText(), "");
    // The two waits bracket the closing between 2.3 and 2.5 seconds without fixing its exact
    // delay.
    s.t.RunSeconds(2.3);
    EXPECT_TRUE(s.Shown("Overlay/Action"));
    s.t.RunSeconds(0.2);
    EXPECT_FALSE(s.Shown("Overlay/Action"));
    EXPECT_TRUE(s.Shown("Actions"));
}

TEST(GenericActionHandler, AnActionShownBeforeAnAutoCloseFiresKeepsItsScreen) {
    ActionScreen s;
    s.handler->ShowActionUIandAutoClose("休息", 60);
    s.t.RunSeconds(1);
    s.handler->ShowActionUI("收集木材", "我找到了一些木头", 60);
    // The first action's closing would fall due within this wait and must not shut the second one.
    // The second bar starts at 1 second and ends at 3.5, so by 4 its result is up as well.
    s.t.RunSeconds(3);
    EXPECT_TRUE(s.Shown("Overlay/Action"));
    EXPECT_TRUE(s.ResultShown());
}

TEST(GenericActionHandler, ClosingHidesEveryOverlayAndBringsBackTheActions) {
    ActionScreen s;
    s.handler->HideActions();
    // Zero minutes brings up the result without a bar, and the two messages then open over it, so
    // all three overlays are visible together.
    s.handler->ShowActionUI("a", "b", 0);
    s.handler->ShowFailScreen("失败");
    s.handler->ShowNotification("注意");
    EXPECT_EQ(s.handler->failedNotificationText->GetText(), "失败");
    EXPECT_EQ(s.handler->notificationText->GetText(), "注意");
    EXPECT_TRUE(s.Shown("Overlay/Fail"));
    EXPECT_TRUE(s.Shown("Overlay/Notification"));
    EXPECT_EQ(s.recorder.Count("DoingGenericAction"), 1) << "messages spend no time";

    s.handler->HideGenericAction();
    EXPECT_TRUE(s.Shown("Overlay/Action")) << "closes on the next frame";
    s.t.RunFrames(2);
    for (const char* panel : {"Overlay/Action", "Overlay/Notification", "Overlay/Fail"}) {
        EXPECT_FALSE(s.Shown(panel)) << panel;
    }
    EXPECT_TRUE(s.Shown("Actions"));
}

// One event and the screen it must produce. The minutes are checked against the announced
// argument, and the time against the text on screen.
struct FixedScreenCase {
    const char* event;
    const char* title;
    const char* result;
    const char* time;
    int minutes;
    bool unlocksNauseous;
};

class GenericActionHandlerFixedScreens : public testing::TestWithParam<FixedScreenCase> {};

TEST_P(GenericActionHandlerFixedScreens, EventShowsItsScreen) {
    const auto& c = GetParam();
    ActionScreen s;
    Sink achievements;
    s.t.Bus().Listen("UnlockAchievementNauseous", &achievements, &Sink::OnNothing);
    // Listeners are called before Raise returns, so the checks need no frame in between.
    s.t.Bus().Raise(c.event);

    std::vector<TestSupport::RecordedEvent> expected;
    // The achievement must come before the time announcement. Comparing whole lists checks that
    // order and also fails if another event unlocks it.
    if (c.unlocksNauseous) {
        expected.push_back({"UnlockAchievementNauseous", ""});
    }
    expected.push_back({"DoingGenericAction", std::to_string(c.minutes)});
    EXPECT_EQ(s.recorder.Events(), expected);
    EXPECT_EQ(s.handler->actionTitle->GetText(), c.title);
    EXPECT_EQ(s.handler->actionResultText->GetText(), c.result);
    EXPECT_EQ(s.TimeText(), c.time);
    // The local sink is declared after the scene and so destroyed before it; it leaves the bus
    // here so that no listener outlives its object. The checks above do not abort, so a failed one
    // still reaches this line.
    s.t.Bus().StopListening("UnlockAchievementNauseous", &achievements, &Sink::OnNothing);
}

// Spoiled food and spoiled water both cost 30 minutes, but only the food is expected to unlock the
// achievement.
INSTANTIATE_TEST_SUITE_P(
    Events, GenericActionHandlerFixedScreens,
    testing::Values(
        FixedScreenCase{"CookSomething", "烹饪...", "现在应该没事了", "15 分钟", 15, false},
        FixedScreenCase{"AteSpoiledFood", "食物中毒, 感觉虚弱...", "我的情况变得更糟了...",
                        "30 分钟", 30, true},
        FixedScreenCase{"DrinkingSpoiledWater", "极度胃痛",
                        "喝不安全的水让我真的很恶心。。。我的情况很糟糕", "30 分钟", 30, false}));

TEST(GenericActionHandler, StopsAnsweringItsEventsWhileDisabled) {
    ActionScreen s;
    s.handler->SetEnabled(false);
    // Disabling has to remove the listener itself, not just ignore the event, and enabling has to
    // add it again.
    EXPECT_FALSE(s.t.Bus().HasListeners("CookSomething"));
    s.handler->SetEnabled(true);
    EXPECT_TRUE(s.t.Bus().HasListeners("CookSomething"));
}

TEST(GenericActionHandler, MissingSettingsAreNamed) {
    TestScene t;
    // Added with no field set. The first error must name both the object and the energy field, so
    // whoever edits the scene can find the gap.
    t.Add<GenericActionHandler>("Overlay");
    t.Start();
    auto errors = t.Errors();
    // Stops the test here when there are no errors, since front() needs at least one.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("Overlay"), std::string::npos);
    EXPECT_NE(errors.front().find("energy"), std::string::npos);
}

}  // namespace
