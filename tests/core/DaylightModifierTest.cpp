/*
 * Checks how passing minutes lower the daylight counter and raise the day-cycle events when
 * certain counts are crossed, with a wrap to a new day at zero. A witness component notes the
 * count at the moment it hears an event, so the tests pin the order of counting and raising as
 * well as the events. Further tests run the modifier behind the real clock, give it unusable
 * counters, and check the handlers that hide and show the night background.
 */
#include "core/DaylightModifier.h"

#include <gtest/gtest.h>

#include "core/DayBeginsHandler.h"
#include "core/GameTimeTicks.h"
#include "core/MultipleRemaining.h"
#include "core/NightBeginsHandler.h"
#include "support/EventRecorder.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::DaylightModifier;
using TarnwickGame::GameTimeTicks;
using TarnwickGame::MultipleRemaining;
using TestSupport::EventRecorder;

// Writes down each day-cycle event together with the daylight count it saw.
class MomentWitness : public Engine::Component {
public:
    MultipleRemaining* daylight = nullptr;
    std::vector<std::string> seen;

    // Called by the fixture after the start, so the notes hold events raised by the test's own
    // minutes.
    void Watch() {
        Listen("DayBegins", &MomentWitness::OnDay);
        Listen("NightBegins", &MomentWitness::OnNight);
        Listen("AboutMidDayBegins", &MomentWitness::OnMidDay);
        Listen("AboutMidNightBegins", &MomentWitness::OnMidNight);
    }
    void OnDay() { Note("DayBegins"); }
    void OnNight() { Note("NightBegins"); }
    void OnMidDay() { Note("AboutMidDayBegins"); }
    void OnMidNight() { Note("AboutMidNightBegins"); }
    void Note(const char* what) {
        seen.push_back(std::string(what) + "@" + std::to_string(daylight->GetRemainingCount()));
    }
};

struct DayFixture {
    TestSupport::TestScene t;
    MultipleRemaining* daylight = nullptr;
    MomentWitness* witness = nullptr;

    // The modifier sits on the same object as its counter, and that is where it looks for it. The
    // witness needs its daylight pointer before any event arrives, since noting an event reads the
    // count.
    explicit DayFixture(int count) {
        daylight = t.Add<MultipleRemaining>("Stats/Daylight");
        daylight->remainingMax = 1440;
        daylight->remainingCount = count;
        t.Add<DaylightModifier>("Stats/Daylight");
        witness = t.Add<MomentWitness>("Witness");
        witness->daylight = daylight;
        t.Start();
        witness->Watch();
    }
};

struct StepCase {
    int daylight;
    int minutes;
    int expected;
    std::vector<std::string> seen;
};

TEST(DaylightModifier, EachMomentIsRaisedWhenItsCountIsCrossed) {
    // Nightfall is heard with the old count (730 before it becomes 700), the other events with the
    // new one. A count that reaches zero or less gains 1440: 10 - 30 = -20 becomes 1420, and 1 - 1
    // becomes 1440. A moment belongs to the step that arrives at its count, not to the one that
    // leaves it: 721 to 720 brings the night, 720 to 719 nothing.
    for (const auto& c : std::vector<StepCase>{
             {730, 30, 700, {"NightBegins@730"}},
             {10, 30, 1420, {"DayBegins@1420"}},
             {1110, 30, 1080, {"AboutMidDayBegins@1080"}},
             {605, 5, 600, {"AboutMidNightBegins@600"}},
             {721, 1, 720, {"NightBegins@721"}},
             {720, 1, 719, {}},
             {1101, 1, 1100, {"AboutMidDayBegins@1100"}},
             {1100, 1, 1099, {}},
             {601, 1, 600, {"AboutMidNightBegins@600"}},
             {600, 1, 599, {}},
             {1, 1, 1440, {"DayBegins@1440"}},
             {2, 1, 1, {}},
             {1440, 1, 1439, {}},
             // One long step crossing two moments: night first, while the count still reads day.
             {750, 200, 550, {"NightBegins@750", "AboutMidNightBegins@550"}},
         }) {
        DayFixture f(c.daylight);
        f.t.Bus().Raise("GameTimeMinutesPassed", c.minutes);
        EXPECT_EQ(f.daylight->GetRemainingCount(), c.expected) << c.daylight << " - " << c.minutes;
        EXPECT_EQ(f.witness->seen, c.seen) << c.daylight << " - " << c.minutes;
    }
}

TEST(DaylightModifier, ADayFromDaybreakHasItsMomentsAtTheirMinutes) {
    DayFixture f(1440);
    std::vector<std::string> atMinute;
    for (int minute = 1; minute <= 1440; ++minute) {
        // Entries added past this size were heard during the current minute, which gives each one
        // its minute number.
        const auto before = f.witness->seen.size();
        f.t.Bus().Raise("GameTimeMinutesPassed", 1);
        for (auto i = before; i < f.witness->seen.size(); ++i) {
            atMinute.push_back(std::to_string(minute) + ":" + f.witness->seen[i]);
        }
    }
    // The minutes follow from the counts: 1440 - 340 = 1100, 1440 - 720 = 720 (heard as 721,
    // before the change), 1440 - 840 = 600, and minute 1440 wraps back to a full count.
    EXPECT_EQ(atMinute,
              (std::vector<std::string>{"340:AboutMidDayBegins@1100", "720:NightBegins@721",
                                        "840:AboutMidNightBegins@600", "1440:DayBegins@1440"}));
}

TEST(DaylightModifier, TheDayCycleRunsInsideTheMinuteEventBeforeTheHour) {
    TestSupport::TestScene t;
    EventRecorder events(t.Bus());
    events.Record("GameTimeMinutesPassed", Engine::EventSignature::Int);
    events.Record("DayBegins");
    events.Record("HourPassed");
    auto* daylight = t.Add<MultipleRemaining>("Stats/Daylight");
    daylight->remainingMax = 1440;
    daylight->remainingCount = 10;
    t.Add<DaylightModifier>("Stats/Daylight");
    auto* clock = t.Add<GameTimeTicks>("Clock");
    clock->daylightRemaining = daylight;
    t.Start();
    // The modifier answers the minute event while it is still being raised, so the day begins
    // before the clock goes on to the hour. The count goes 10 - 60 = -50, plus 1440 gives 1390,
    // which is above the night bound of 720.
    clock->increaseMinutes(60);
    EXPECT_EQ(events.Names(),
              (std::vector<std::string>{"GameTimeMinutesPassed", "DayBegins", "HourPassed"}));
    EXPECT_EQ(daylight->GetRemainingCount(), 1390);
    EXPECT_TRUE(clock->IsDay());
}

TEST(DaylightModifier, ADaylightCounterTooShortForADayIsReported) {
    TestSupport::TestScene t;
    // Two separate faults: a counter whose maximum of 1000 cannot hold a day, and a modifier on an
    // object with no counter at all.
    t.Add<MultipleRemaining>("Daylight")->remainingMax = 1000;
    t.Add<DaylightModifier>("Daylight");
    t.Add<DaylightModifier>("NoCounter");
    t.Start();
    ASSERT_EQ(t.Errors().size(), 2u);
    EXPECT_NE(t.Errors()[0].find("1440"), std::string::npos) << t.Errors()[0];
    EXPECT_NE(t.Errors()[1].find("NoCounter"), std::string::npos) << t.Errors()[1];
}

TEST(DayAndNightBackgrounds, DaybreakHidesAndNightfallShowsTheNightBackground) {
    TestSupport::TestScene t;
    auto* background = t.Object("Screens/NightBackground");
    t.Add<TarnwickGame::DayBeginsHandler>("Handlers/Day")->hideNightBackgroundGO = background;
    t.Add<TarnwickGame::NightBeginsHandler>("Handlers/Night")->showNightBackgroundGO = background;
    t.Start();
    t.Bus().Raise("DayBegins");
    EXPECT_FALSE(background->ActiveSelf());
    t.Bus().Raise("NightBegins");
    EXPECT_TRUE(background->ActiveSelf());
    // Hidden handlers hear nothing.
    t.Object("Handlers")->SetActive(false);
    EXPECT_FALSE(t.Bus().HasListeners("DayBegins"));
}

}  // namespace
