/*
 * Checks the game clock, which turns real seconds and stored fast-forward minutes into minute and
 * hour events. In a frame the clock first works off up to 30 stored minutes, then adds one minute
 * if three real seconds have gathered. Both go through the same increase, which raises the minutes
 * and then an hour for each 60 completed. The tests also cover pausing, the game events that feed
 * the clock, and the day and darkness queries that read the daylight counter.
 */
#include "core/GameTimeTicks.h"

#include <gtest/gtest.h>

#include "core/MultipleRemaining.h"
#include "engine/Error.h"
#include "support/EventRecorder.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::GameTimeTicks;
using TarnwickGame::MultipleRemaining;
using TestSupport::EventRecorder;
using TestSupport::RecordedEvent;

// A running clock whose two events are recorded (so its listener-required raises are answered).
struct ClockFixture {
    TestSupport::TestScene t;
    // Declared after the scene because it is built from the scene's bus, and so it is also
    // destroyed before it.
    EventRecorder events{t.Bus()};
    GameTimeTicks* clock = nullptr;
    MultipleRemaining* daylight = nullptr;

    ClockFixture() {
        events.Record("GameTimeMinutesPassed", Engine::EventSignature::Int);
        events.Record("HourPassed");
        daylight = t.Add<MultipleRemaining>("Stats/Daylight");
        daylight->remainingMax = 1440;
        clock = t.Add<GameTimeTicks>("Clock");
        clock->daylightRemaining = daylight;
        t.Start();  // a first frame of length 0
        // A clock starts out paused, so without this the frames run by the tests would pass no
        // time.
        clock->ResumeTime();
    }
    std::vector<int> Minutes() const {
        std::vector<int> out;
        for (auto& e : events.Events()) {
            if (e.name == "GameTimeMinutesPassed") {
                // The recorder keeps arguments as text, hence the conversion back to a number.
                out.push_back(std::stoi(e.argument));
            }
        }
        return out;
    }
};

struct StepCase {
    const char* what;
    int fastforward;
    std::vector<double> frames;  // seconds of each frame
    std::vector<int> minutes;    // the minutes of each "GameTimeMinutesPassed"
    int fastforwardLeft;
    float minuteCheckLeft;
};

class ClockStep : public testing::TestWithParam<StepCase> {};

TEST_P(ClockStep, FastForwardThenTheRealTimeMinute) {
    const auto& c = GetParam();
    ClockFixture f;
    // The store is filled before the first frame, so that frame already takes its chunk.
    f.clock->increaseFastForwardMinutes(c.fastforward);
    for (double seconds : c.frames) {
        f.t.Runner().RunFrameOf(seconds);
    }
    EXPECT_EQ(f.Minutes(), c.minutes);
    EXPECT_EQ(f.clock->fastforwardminutes, c.fastforwardLeft);
    EXPECT_NEAR(f.clock->MinuteCheck(), c.minuteCheckLeft, 1e-4);
}

// A frame gives at most one real-time minute: 7 s give one and carry 4 s, and the next frame,
// though 0 s long, gives another and leaves 1 s. With 45 stored and frames of 3 s the order is 30
// then 1, 15 then 1, and a last 1. Stored minutes need no real time, as the frames of length 0
// show.
INSTANTIATE_TEST_SUITE_P(
    GameTimeTicks, ClockStep,
    testing::Values(StepCase{"ThreeSecondsGiveAMinute", 0, {1.5, 1.5, 1.5}, {1}, 0, 1.5f},
                    StepCase{"JustUnderThreeSecondsGivesNothing", 0, {2.99}, {}, 0, 2.99f},
                    StepCase{"StalledFrameGivesOneMinuteAndCarriesFour", 0, {7}, {1}, 0, 4},
                    StepCase{"CarriedSecondsGiveTheNextFramesMinute", 0, {7, 0, 0}, {1, 1}, 0, 1},
                    StepCase{
                        "FastForwardWorkedOffAs30And30And15", 75, {0, 0, 0, 0}, {30, 30, 15}, 0, 0},
                    StepCase{"BothStepsInOneFrame", 45, {3, 3, 3}, {30, 1, 15, 1, 1}, 0, 0},
                    StepCase{"ExactlyThirtyIsOneChunk", 30, {0, 0}, {30}, 0, 0},
                    StepCase{"NegativeStoreIsLeftAlone", -5, {0}, {}, -5, 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(GameTimeTicks, WhilePausedNothingGathers) {
    ClockFixture f;
    f.clock->PauseTime();
    EXPECT_TRUE(f.clock->IsPaused());
    // The store can be filled during a pause; it is just not worked off, and the 14 s of paused
    // frames are not saved up either.
    f.clock->increaseFastForwardMinutes(75);
    f.t.Runner().RunFrameOf(7);
    f.t.Runner().RunFrameOf(7);
    EXPECT_TRUE(f.events.Events().empty());
    EXPECT_EQ(f.clock->fastforwardminutes, 75);
    EXPECT_EQ(f.clock->MinuteCheck(), 0.0f);
    f.clock->Begin();
    // One second is too short for a real-time minute, so the 30 can come only from the store.
    f.t.Runner().RunFrameOf(1);
    EXPECT_EQ(f.Minutes(), (std::vector<int>{30}));
}

TEST(GameTimeTicks, StartsPausedAndGameOverPausesIt) {
    ClockFixture f;
    f.t.Bus().Raise("GameOver");
    EXPECT_TRUE(f.clock->IsPaused());
    // Built outside a scene, to show that the pause is the default and not something the start
    // sets.
    GameTimeTicks fresh;
    EXPECT_TRUE(fresh.IsPaused());
}

TEST(GameTimeTicks, AnHourPassesAfterEverySixtyRealTimeMinutes) {
    ClockFixture f;
    f.t.Runner().SetStep(1.5);
    // Two frames of 1.5 s make a minute, so 240 frames give 120 minutes. With two hours that is
    // 122 events: minutes at 0 to 59, an hour at 60, minutes at 61 to 120 and an hour at 121.
    f.t.RunFrames(2 * 120);
    ASSERT_EQ(f.events.Events().size(), 122u);
    // The hour comes right after its sixtieth minute event.
    EXPECT_EQ(f.events.Events()[60], (RecordedEvent{"HourPassed", ""}));
    EXPECT_EQ(f.events.Events()[121], (RecordedEvent{"HourPassed", ""}));
    EXPECT_EQ(f.events.Count("HourPassed"), 2);
}

struct IncreaseCase {
    float startMinutes;
    float minutes;
    int raised;
    int hours;
    float endMinutes;
};

TEST(GameTimeTicks, IncreaseMinutesRaisesMinutesThenEachCompletedHour) {
    // The raised count is rounded with halves going to the even number (2.5 to 2, 3.5 to 4, 0.5 to
    // 0), while the clock keeps the fraction. Hours follow the clock: 45 + 30 = 75 gives one hour
    // and leaves 15, and 59.5 + 0.5 completes an hour although 0 minutes are raised.
    for (auto c : {IncreaseCase{0, 60, 60, 1, 0}, IncreaseCase{0, 119, 119, 1, 59},
                   IncreaseCase{0, 120, 120, 2, 0}, IncreaseCase{45, 30, 30, 1, 15},
                   IncreaseCase{0, 2.5f, 2, 0, 2.5f}, IncreaseCase{0, 3.5f, 4, 0, 3.5f},
                   IncreaseCase{0, 0.5f, 0, 0, 0.5f}, IncreaseCase{59.5f, 0.5f, 0, 1, 0}}) {
        ClockFixture f;
        f.clock->currentMinutes = c.startMinutes;
        f.clock->increaseMinutes(c.minutes);
        std::vector<RecordedEvent> expected{{"GameTimeMinutesPassed", std::to_string(c.raised)}};
        // Inserts as many hour events as the case expects, all after the single minute event.
        expected.insert(expected.end(), c.hours, RecordedEvent{"HourPassed", ""});
        EXPECT_EQ(f.events.Events(), expected) << c.startMinutes << " + " << c.minutes;
        EXPECT_FLOAT_EQ(f.clock->currentMinutes, c.endMinutes);
    }
}

TEST(GameTimeTicks, ActionsFeedTheFastForwardStoreAndPassingOutCostsAnHourAtOnce) {
    ClockFixture f;
    f.t.Bus().Raise("CompletedAction");
    EXPECT_EQ(f.clock->fastforwardminutes, 60);
    f.t.Bus().Raise("DoingGenericAction", 45);
    EXPECT_EQ(f.clock->fastforwardminutes, 105);
    // Two frames take 30 each from the 105 stored and leave 45; together they fill the hour.
    f.t.Runner().RunFrameOf(0);
    f.t.Runner().RunFrameOf(0);
    EXPECT_EQ(f.Minutes(), (std::vector<int>{30, 30}));
    EXPECT_EQ(f.events.Count("HourPassed"), 1);
    f.events.Clear();
    f.t.Bus().Raise("PassedOutDueHeavyWork");
    EXPECT_EQ(f.events.Events(),
              (std::vector<RecordedEvent>{{"GameTimeMinutesPassed", "60"}, {"HourPassed", ""}}));
    // Passing out goes straight to the clock: 60 minutes in one event, with the 45 stored minutes
    // untouched.
    EXPECT_EQ(f.clock->fastforwardminutes, 45);
}

TEST(GameTimeTicks, AMissingHourListenerEndsTheStepAfterTheMinuteEvent) {
    TestSupport::TestScene t;
    EventRecorder events(t.Bus());
    events.Record("GameTimeMinutesPassed", Engine::EventSignature::Int);
    auto* clock = t.Add<GameTimeTicks>("Clock");
    t.Start();
    // Just the minute event has a recorder here, so the first hour raised finds no listener and
    // throws out of the increase.
    try {
        clock->increaseMinutes(120);
        ADD_FAILURE() << "no error";
    } catch (const Engine::Error& e) {
        EXPECT_STREQ(e.what(), "Broadcasting message HourPassed but no listener found.");
    }
    EXPECT_EQ(events.Count("GameTimeMinutesPassed"), 1);
    // Stopped at the first hour: the second is never reached.
    EXPECT_FLOAT_EQ(clock->currentMinutes, 60);
}

TEST(GameTimeTicks, DayAndTotalDarknessAtTheirBounds) {
    struct Case {
        int daylight;
        bool day, darkness;
    };
    ClockFixture f;
    // Day needs more than 720 and total darkness less than 600, so both bounds themselves are
    // plain night.
    for (Case c : {Case{1440, true, false}, Case{721, true, false}, Case{720, false, false},
                   Case{600, false, false}, Case{599, false, true}, Case{0, false, true}}) {
        f.daylight->remainingCount = c.daylight;
        EXPECT_EQ(f.clock->IsDay(), c.day) << c.daylight;
        EXPECT_EQ(f.clock->IsNight(), !c.day) << c.daylight;
        EXPECT_EQ(f.clock->IsTotalDarkness(), c.darkness) << c.daylight;
    }
}

TEST(GameTimeTicks, AClockWithoutDaylightSaysSo) {
    TestSupport::TestScene t;
    auto* clock = t.Add<GameTimeTicks>("Clock");
    t.Start();
    ASSERT_EQ(t.Errors().size(), 1u);
    EXPECT_NE(t.Errors()[0].find("daylightRemaining"), std::string::npos);
    // The missing counter is logged at the start, yet a query still throws instead of guessing an
    // answer.
    EXPECT_THROW((void)clock->IsDay(), Engine::Error);
}

}  // namespace
