// The weather, the wear and the day's rhythm on the real content: days of game time run forward
// on the survival scene with the survivor kept alive, watching what the counters and the screens
// do. Rain must begin and end, dew come and go, berries rot, the flashlight's batteries die, and
// each night bring the rest screen, the sunrise and the day's title in their order.
#include <gtest/gtest.h>

#include "ContentGame.h"

#include <string>
#include <vector>

#include "core/GameTimeTicks.h"
#include "support/EventRecorder.h"

namespace {

using namespace ContentTest;

// Drives the survival scene's clock in half-hour steps, one frame each, and watches counters,
// recorded events and screens for what the passing days do. SetUp starts a game, clears the
// opening messages and keeps the clock; PassMinutes then refills the survivor's stats, moves the
// clock, runs a frame and hands over to the test's own check. Because the checks see the state
// once per step, durations are known only to the nearest 30 minutes. Outcomes left to chance are
// tested over many days and within wide limits. Times are in game minutes, 24 * 60 = 1440 to a
// day.
constexpr int DAY = 1440;
const char* const SLEEP = "Overlays/DayRhythm/Night/Resting/Sleep";
const char* const SUNRISE = "Overlays/DayRhythm/Night/Sunrise";

class DayRhythm : public ContentGame {
protected:
    void SetUp() override {
        ContentGame::SetUp();
        StartNewGame("Lake", "SURVIVOR");
        ASSERT_FALSE(HasFatalFailure());
        // Waits up to 30 simulated seconds for the opening messages to end. The page counts as
        // ready only in a round where nothing was left to dismiss and the travel button can be
        // pressed.
        for (double waited = 0; waited < 30; waited += SETTLE) {
            runner->RunSeconds(SETTLE);
            if (!DismissOne() && input->IsClickable("Screens/Location/Actions/Travel")) {
                break;
            }
        }
        clock = Find("Systems/Clock")->GetComponent<TarnwickGame::GameTimeTicks>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use the clock
        // without checking it again.
        ASSERT_NE(clock, nullptr);
    }

    // The survivor is kept well so that only the weather and the wear change.
    void KeepAlive() {
        for (const char* stat :
             {"Gear/Stats/Body Heat", "Gear/Stats/Hydration", "Gear/Stats/Calories",
              "Gear/Stats/Condition", "Gear/Stats/Energy"}) {
            // Each counter is filled to its own maximum, so no limits need repeating here.
            Counter(stat)->SetRemainingCountTo(Counter(stat)->GetRemainingMax());
        }
    }

    // Runs the clock forward half an hour a frame; each step is handed to the check.
    template <class Check>
    void PassMinutes(int minutes, Check check) {
        // Goes in whole steps, so a length that is not a multiple of 30 is rounded up: 45 would
        // pass 60 minutes, and 0 passes none.
        for (int passed = 0; passed < minutes; passed += 30) {
            KeepAlive();
            // The minutes are only handed to the clock here; the frame that follows works through
            // them, so the check has to come after it.
            clock->increaseFastForwardMinutes(30);
            runner->RunFrame();
            check();
        }
    }
    void PassMinutes(int minutes) {
        PassMinutes(minutes, [] {});
    }

    // Belongs to the scene and is not owned here; SetUp fills it once the survival scene is
    // running.
    TarnwickGame::GameTimeTicks* clock = nullptr;
};

TEST_F(DayRhythm, RainBeginsAndEndsOverSeveralDaysAndEachEndIsAnnounced) {
    TestSupport::EventRecorder events(context->Bus());
    events.Record("ItStoppedRaining");
    int starts = 0, stops = 0, longest = 0, current = 0;
    // Starting from the present count keeps rain that is already falling from being taken for a
    // new start.
    int last = Count("Gear/Stats/Rain");
    std::vector<int> clearDaysAfterStop;
    PassMinutes(12 * DAY, [&] {
        const int rain = Count("Gear/Stats/Rain");
        // A change from zero to more than zero between two steps is a start, and the reverse is a
        // stop. The step that sees the start already adds 30, so rain seen in two steps in a row
        // counts as 60 minutes.
        if (last == 0 && rain > 0) {
            ++starts;
            current = 0;
        }
        if (rain > 0) {
            current += 30;
            longest = std::max(longest, current);
            EXPECT_TRUE(Shown("Screens/Location/Background/Sky/Rain")) << "rain not shown";
        }
        if (last > 0 && rain == 0) {
            ++stops;
            clearDaysAfterStop.push_back(Count("Gear/Stats/Clear Days"));
            // Compared at every stop, not just at the end, so an event that is late, missing or
            // raised twice fails at the rain it belongs to.
            EXPECT_EQ(events.Count("ItStoppedRaining"), stops);
        }
        last = rain;
        // Night brings up the rest screen, and sleeping through it lets the days go on as they
        // would for a player.
        if (Shown(SLEEP) && input->IsClickable(SLEEP)) {
            input->Click(SLEEP);
        }
    });
    EXPECT_GE(starts, 2);
    EXPECT_GE(stops, 2);
    // A rain check draws at most 1229 minutes, and the next check of the day may draw anew.
    EXPECT_LE(longest, 2 * 1229 + 30);
    for (int clear : clearDaysAfterStop) {
        EXPECT_GE(clear, 1) << "a rain that ends leaves one to four clear days";
    }
    runner->RunFrames(2);
    // The twelve days may end in the middle of a rain, so the sky is checked only when it is dry.
    if (Count("Gear/Stats/Rain") == 0) {
        EXPECT_FALSE(Shown("Screens/Location/Background/Sky/Rain"));
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(DayRhythm, DewFormsAtSomeDawnsAndIsGoneByMidday) {
    TestSupport::EventRecorder events(context->Bus());
    events.Record("DayBegins");
    events.Record("AboutMidDayBegins");
    int mornings = 0;
    bool dewAtMidday = false;
    PassMinutes(25 * DAY, [&] {
        const auto& seen = events.Events();
        // The list is cleared after every step, so the last event is one from this very half hour
        // and each dawn is counted at most once.
        if (!seen.empty() && seen.back().name == "DayBegins" && Count("Gear/Stats/Morning Dew")) {
            ++mornings;
        }
        if (!seen.empty() && seen.back().name == "AboutMidDayBegins") {
            dewAtMidday = dewAtMidday || Count("Gear/Stats/Morning Dew") != 0;
        }
        events.Clear();
    });
    EXPECT_GE(mornings, 1) << "15 chances in 99 each dawn, over 25 dawns";
    // About 25 * 15 / 99, or 4 dewy mornings, are to be expected. The wide upper limit still
    // catches dew that forms at nearly every dawn.
    EXPECT_LT(mornings, 15);
    EXPECT_FALSE(dewAtMidday);
}

TEST_F(DayRhythm, AStackOfBerriesRotsOneByOne) {
    Counter("Gear/Items/Wild Berries")->IncreaseRemainingCountBy(3);
    Counter("Gear/Items/Rotten Berries")->ReduceRemainingCountToZero();
    // A fresh period starts for the new stack at the next hour; then 12 hours a berry.
    PassMinutes(60);
    const int rottenBefore = Count("Gear/Items/Rotten Berries");
    PassMinutes(12 * 60);
    // A berry that rots moves from one counter to the other, so the sum must stay 3. This relies
    // on the new game starting without wild berries.
    EXPECT_EQ(Count("Gear/Items/Wild Berries") + Count("Gear/Items/Rotten Berries"), 3);
    EXPECT_GE(Count("Gear/Items/Rotten Berries"), rottenBefore + 1);
    // Another 36 hours, 12 for each of the three berries, is enough for the rest of the stack even
    // if just one has rotted so far.
    PassMinutes(3 * 12 * 60);
    EXPECT_EQ(Count("Gear/Items/Wild Berries"), 0);
    EXPECT_EQ(Count("Gear/Items/Rotten Berries"), 3);
    EXPECT_TRUE(Shown("Gear/Items/Rotten Berries")) << "the rotten berries join the inventory";
}

TEST_F(DayRhythm, TheFlashlightsBatteriesDieOnANightFromTheThirdDay) {
    Counter("Gear/Items/Flashlight")->SetRemainingCountTo(1);
    TestSupport::EventRecorder events(context->Bus());
    events.Record("NightBegins");
    int diedOnNight = 0;
    int daysWhenDied = -1;
    PassMinutes(10 * DAY, [&] {
        // Zero stands for not yet dead, so only the first step with an empty count is noted.
        // Batteries that died before any night would leave it at 0 and fail the assertion below.
        if (diedOnNight == 0 && Count("Gear/Items/Flashlight") == 0) {
            diedOnNight = events.Count("NightBegins");
            daysWhenDied = Count("Gear/Stats/Days Survived");
        }
    });
    ASSERT_GT(diedOnNight, 0) << "75 chances in 100 each night from the third day";
    EXPECT_GE(daysWhenDied, 3);
    EXPECT_EQ(Count("Gear/Items/Dead Flashlight"), 1);
    EXPECT_EQ(Label("Overlays/ActionScreen/Notification/Panel/Text"),
              "我醒来试着用手电筒。。。看起来我的电池用完了.");
}

TEST_F(DayRhythm, EveningNightAndSunriseComeInOrderWithTheDaysTitle) {
    TestSupport::EventRecorder events(context->Bus());
    for (const char* name :
         {"EveningBegins", "NightBegins", "DayBegins", "NightProgressBarCompleted"}) {
        events.Record(name);
    }
    // Run to the fall of night.
    bool eveningSeen = false;
    // Steps one at a time, at most 48 for a day, so that the run stops right at nightfall and the
    // evening sky is looked at only between the two events.
    for (int step = 0; step < DAY / 30 && events.Count("NightBegins") == 0; ++step) {
        PassMinutes(30);
        if (events.Count("EveningBegins") == 1 && events.Count("NightBegins") == 0) {
            eveningSeen = eveningSeen || Shown("Screens/Location/Background/Sky/Evening");
        }
    }
    ASSERT_TRUE(eveningSeen);
    ASSERT_EQ(events.Count("NightBegins"), 1);
    EXPECT_FALSE(Shown("Screens/Location/Background/Sky/Evening"));
    EXPECT_TRUE(Shown("Screens/Location/Background/Sky/Night"));
    ASSERT_TRUE(Shown(SLEEP));
    ASSERT_EQ(events.Count("DayBegins"), 0) << "night falls before the next day";

    Press(SLEEP);
    runner->RunSeconds(5);
    // The recorder holds only the four names asked for, so comparing the whole list catches a
    // wrong order as well as a missing or repeated event.
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"EveningBegins", "NightBegins", "DayBegins",
                                                        "NightProgressBarCompleted"}));
    EXPECT_GT(Count("Gear/Stats/Daylight"), 1380) << "woken at daybreak";
    EXPECT_FALSE(Shown("Overlays/DayRhythm/Night/Resting"));
    ASSERT_TRUE(Shown(SUNRISE));
    // The title is built from the live day count, so the test does not depend on which day the
    // game begins with.
    EXPECT_EQ(Label(std::string(SUNRISE) + "/Title"),
              "DAY " + std::to_string(Count("Gear/Stats/Days Survived")));
    EXPECT_FALSE(Shown("Screens/Location/Background/Sky/Night"));

    Press(std::string(SUNRISE) + "/Continue");
    EXPECT_FALSE(Shown(SUNRISE));
    EXPECT_TRUE(input->IsClickable("Screens/Location/Actions/Travel"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
