/*
 * Checks the night's rest from nightfall to waking: which of the button, the bar and the sunrise
 * is shown, and how many minutes the clock is told to run. The scene links the sleeper to a clock
 * and a daylight counter, starts, and then raises the nightfall event, so each test begins with
 * the offer to sleep already made. From there a test calls the sleeper directly or raises daybreak
 * on the bus.
 */
#include "actions/SleepThroughNight.h"

#include <gtest/gtest.h>

#include "core/GameTimeTicks.h"
#include "core/MultipleRemaining.h"
#include "support/EventRecorder.h"
#include "support/TestScene.h"

namespace {

using namespace TarnwickGame;

TEST(SleepThroughNight, AsksForTheMinutesLeftToDaybreak) {
    struct Case {
        int daylight, queued, expected;
    };
    // Minutes already queued count towards daybreak, so 300 left with 120 queued asks for 180.
    // With 500 queued the difference would be negative, and the answer stops at 0.
    for (const Case& c : {Case{720, 0, 720}, Case{300, 0, 300}, Case{300, 120, 180},
                          Case{300, 300, 0}, Case{300, 500, 0}}) {
        EXPECT_EQ(SleepThroughNight::MinutesToDaybreak(c.daylight, c.queued), c.expected)
            << c.daylight << " left, " << c.queued << " queued";
    }
}

// The rest screen's parts and the clock, with night just fallen.
struct NightScene {
    explicit NightScene(int daylight) {
        auto* counter = scene.Add<MultipleRemaining>("Daylight");
        counter->remainingMax = 1440;
        counter->remainingCount = daylight;
        clock = scene.Add<GameTimeTicks>("Clock");
        clock->daylightRemaining = counter;
        button = scene.Object("Night/Resting/Sleep");
        bar = scene.Object("Night/Resting/Bar");
        sunrise = scene.Object("Night/Sunrise");
        sleep = scene.Add<SleepThroughNight>("Night");
        sleep->gametime = clock;
        sleep->sleepButtonGO = button;
        sleep->progressbarGO = bar;
        sleep->sunriseGO = sunrise;
        // Recording begins before the scene starts, so the counts cover the whole night.
        events.Record("StartedSleeping");
        scene.Start();
        scene.Bus().Raise("NightBegins");
    }
    TestSupport::TestScene scene;
    TestSupport::EventRecorder events{scene.Bus()};
    GameTimeTicks* clock;
    Engine::SceneObject *button, *bar, *sunrise;
    SleepThroughNight* sleep;
};

TEST(SleepThroughNight, NightFallOffersSleepAndHidesTheBar) {
    NightScene s(720);
    EXPECT_TRUE(s.button->ActiveSelf());
    EXPECT_FALSE(s.bar->ActiveSelf());
}

TEST(SleepThroughNight, SleepingRunsTheClockToDaybreakOnce) {
    NightScene s(500);
    s.clock->fastforwardminutes = 60;  // a walk still being spent
    s.sleep->Sleep();
    // The 60 queued minutes are part of the 500 and not added to them: 440 more are needed, and
    // 560 would overshoot daybreak.
    EXPECT_EQ(s.clock->fastforwardminutes, 500);
    EXPECT_FALSE(s.button->ActiveSelf());
    EXPECT_TRUE(s.bar->ActiveSelf());
    EXPECT_EQ(s.events.Count("StartedSleeping"), 1);
    s.sleep->Sleep();  // a second tap does nothing more
    EXPECT_EQ(s.clock->fastforwardminutes, 500);
    EXPECT_EQ(s.events.Count("StartedSleeping"), 1);
}

TEST(SleepThroughNight, StayingUpAllNightStillEndsInTheSunrise) {
    NightScene s(100);
    // Nobody called for sleep, so daybreak itself has to swap the button for the bar, and no sleep
    // event may be raised.
    s.scene.Bus().Raise("DayBegins");
    EXPECT_FALSE(s.button->ActiveSelf());
    EXPECT_TRUE(s.bar->ActiveSelf());
    EXPECT_EQ(s.events.Count("StartedSleeping"), 0);
}

TEST(SleepThroughNight, DaybreakWithoutTheRestScreenStartsNothing) {
    NightScene s(100);
    // The button's parent also holds the bar, while the sleeper sits one level higher and stays
    // active to hear daybreak.
    s.button->Parent()->SetActive(false);  // the rest screen is not up (a game loaded at night)
    s.scene.Bus().Raise("DayBegins");
    EXPECT_FALSE(s.bar->ActiveSelf());
}

TEST(SleepThroughNight, WakingClosesTheSunrise) {
    NightScene s(100);
    // Shown by hand, because this test does not play the night through to the sunrise.
    s.sunrise->SetActive(true);
    s.sleep->WakeUp();
    EXPECT_FALSE(s.sunrise->ActiveSelf());
}

}  // namespace
