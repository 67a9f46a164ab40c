// An idle game lets time pass in long frames: a day of the real survival scene stepped in the
// longest frames the game clock allows raises the same events, in the same order, and leaves the
// survivor's counters where a day of short frames does.
#include <gtest/gtest.h>

#include "SimOnContent.h"
#include "core/MultipleRemaining.h"
#include "engine/Scene.h"
#include "sim/SimSession.h"
#include "support/EventRecorder.h"
#include "support/TempFolder.h"

namespace {

using TarnwickSim::SimGame;
using TarnwickSim::SimSession;

using TestSupport::SimGameContext;

const char* const STATS[] = {"Energy",    "Stamina",  "Condition",
                             "Hydration", "Calories", "Body Heat"};

struct DayRecord {
    std::vector<TestSupport::RecordedEvent> events;
    std::vector<std::string> labels;
    std::vector<float> fills;
    std::size_t logged = 0;
    std::vector<int> counts;
};

// Plays a new game, then lets a game day of minutes pass in frames of this length.
DayRecord IdleDay(const std::filesystem::path& dataDir, double frameSeconds) {
    SimSession session(SimGameContext, 41, dataDir, TARNWICK_CONTENT_DIR);
    std::size_t logged = 0;
    bool counting = false;  // a fresh data folder's first start warns of its missing preferences
    session.Ctx().Logger().AddListener([&logged, &counting](const Engine::LogLine& line) {
        if (counting && line.level != Engine::LogLevel::Info) {
            ++logged;
            ADD_FAILURE() << line.context << ": " << line.message;
        }
    });
    session.NewGame(1001, 20);
    session.Runner().RunSeconds(SimGame::SETTLE_SECONDS);
    counting = true;

    TestSupport::EventRecorder recorder(session.Ctx().Bus());
    recorder.Record("GameTimeMinutesPassed", Engine::EventSignature::Int);
    for (const char* name :
         {"HourPassed", "DayBegins", "NightBegins", "AboutMidDayBegins", "AboutMidNightBegins",
          "SurvivedAnotherDay", "GameOver", "PassedOutDueHeavyWork"}) {
        recorder.Record(name);
    }
    // By game minutes, not seconds: short frames sum their lengths with rounding of their own.
    const int minutes = 24 * 60 + 30;
    while (recorder.Count("GameTimeMinutesPassed") < minutes && session.Runner().Now() < 20000) {
        session.Runner().RunFrameOf(frameSeconds);
    }
    // The dials catch up on the counts, as a player would see them after a short look.
    session.Runner().RunSeconds(1);

    DayRecord day;
    day.events = recorder.Events();
    for (const char* path : {"Screens/Hud/Status", "Screens/Hud/Time"}) {
        day.labels.push_back(session.Screen().Label(path));
    }
    for (const char* stat : STATS) {
        day.fills.push_back(session.Screen().Fill(
            std::string("Screens/Location/Stats/") + stat + "/Track/Bar", -1));
    }
    for (const char* stat : STATS) {
        auto* object = session.Ctx().ActiveScene()->Find(std::string("Gear/Stats/") + stat);
        auto* counter = object ? object->GetComponent<TarnwickGame::MultipleRemaining>() : nullptr;
        day.counts.push_back(counter ? counter->GetRemainingCount() : -1);
    }
    day.logged = logged;
    return day;
}

TEST(SimSession, AnIdleDayInLongFramesIsTheDayOfShortFrames) {
    TestSupport::TempFolder work;
    const DayRecord shortFrames = IdleDay(work.Path() / "short", SimGame::FRAME_SECONDS);
    const DayRecord longFrames = IdleDay(work.Path() / "long", SimGame::IDLE_FRAME_SECONDS);

    ASSERT_GE(shortFrames.events.size(), 24u * 60u) << "the game clock never ran";
    EXPECT_EQ(longFrames.events, shortFrames.events);
    EXPECT_EQ(longFrames.labels, shortFrames.labels);
    EXPECT_EQ(longFrames.counts, shortFrames.counts);
    for (std::size_t i = 0; i < std::size(STATS); ++i) {
        EXPECT_NE(shortFrames.fills[i], -1.0f) << STATS[i] << " is not shown";
        // The bars ease toward the counts, so their look after a second may differ by a hair.
        EXPECT_NEAR(longFrames.fills[i], shortFrames.fills[i], 0.01f) << STATS[i];
    }
    EXPECT_EQ(shortFrames.logged, 0u);
    EXPECT_EQ(longFrames.logged, 0u);
    // A day went by in each: the day count on the status line moved on.
    EXPECT_GE(std::count_if(shortFrames.events.begin(), shortFrames.events.end(),
                            [](const auto& e) { return e.name == "DayBegins"; }),
              1);
}

TEST(SimSession, IdleTimePassesInFramesNoLongerThanTheClockAllows) {
    TestSupport::TempFolder work;
    SimSession session(SimGameContext, 3, work.Path(), TARNWICK_CONTENT_DIR);
    const struct {
        double seconds;
        double frames;
    } cases[] = {{7.0, 3}, {6.0, 2}, {0.6, 1}, {0.0, 0}};
    session.Runner().RunFrame();
    for (const auto& c : cases) {
        const auto before = session.Ctx().Clock().frameCount;
        const double start = session.Runner().Now();
        SimGame::RunIdle(session.Runner(), c.seconds);
        EXPECT_EQ(session.Ctx().Clock().frameCount - before, c.frames) << c.seconds;
        EXPECT_NEAR(session.Runner().Now() - start, c.seconds, 1e-9) << c.seconds;
        EXPECT_LE(session.Ctx().Clock().unscaledDeltaTime, SimGame::IDLE_FRAME_SECONDS + 1e-9);
    }
}

}  // namespace
