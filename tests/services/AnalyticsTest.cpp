// The analytics: each event the game sends with its name and fields in order, and the local sink
// that keeps them as JSON lines in the data folder, rotated at a size and switched off by the
// player.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameDifficulty.h"
#include "core/MultipleRemaining.h"
#include "engine/DataFolder.h"
#include "gamestate/GameStateHandler.h"
#include "gamestate/PlayerSelectedStartingGear.h"
#include "gamestate/Version.h"
#include "services/AnalyticsGameOverEvent.h"
#include "services/AnalyticsHandler.h"
#include "services/AnalyticsMainMenu.h"
#include "services/LocalAnalyticsSink.h"
#include "services/ToggleAnalyticsSettings.h"
#include "support/TestScene.h"
#include "world/Scenario.h"
#include "world/ScenarioHandler.h"

namespace {

using namespace TarnwickGame;

// What the sink would write, one line per event, without the time.
struct Recorder : AnalyticsService {
    std::vector<std::string> lines;
    void CustomEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        // The text comes from the sink's own Line, with the time fixed at 0, so the tests see the
        // form that would be written. The ordered JSON type matters: the plain one sorts its keys
        // and would hide a wrong order of fields.
        auto line = nlohmann::ordered_json::parse(LocalAnalyticsSink::Line(0, name, parameters));
        // Gives the event's name, a space and its parameters, such as "opened_dev_notice {}".
        lines.push_back(line["event"].get<std::string>() + " " + line["parameters"].dump());
    }
};

// The survival scene's analytics with the lake scenario chosen (id 1001) on a level.
struct Game {
    explicit Game(int level, int scenarioId = ScenarioHandler::SCENARIO_ID_PIKELAKE) {
        // The context owns the recorder, and this pointer only looks into it. It is provided
        // before the analytics components are added, so that they find it in place of another
        // service.
        recorder = &static_cast<Recorder&>(
            scene.Ctx().Provide(std::unique_ptr<AnalyticsService>(std::make_unique<Recorder>())));
        scene.UseDataFolder();
        handler = scene.Add<AnalyticsHandler>("Systems/Analytics");
        gameOver = scene.Add<AnalyticsGameOverEvent>("Systems/Analytics");
        handler->version = scene.Add<Version>("Systems/Version");
        // Both analytics components share the one difficulty object, as they share the scenario
        // handler and the day counter below, so their events describe the same game.
        handler->difficulty = gameOver->difficulty =
            scene.Add<GameDifficulty>("Systems/Difficulty");
        handler->difficulty->SetCurrentDifficulty(level);
        auto* scenarios = scene.Add<ScenarioHandler>("Systems/Scenarios");
        auto* scenario = scene.Add<Scenario>("Systems/Scenarios/Current");
        scenario->scenarioId = scenarioId;
        scenario->scenarioName = "派克湖小屋";
        scenarios->currentScenario = scenario;
        scenarios->SetCurrentScenarioId(scenarioId);
        handler->scenarioHandler = gameOver->scenarioHandler = scenarios;
        state = handler->gameStateHandler = scene.Add<GameStateHandler>("Systems/GameState");
        state->isMainmenu = true;
        gear = state->primaryStartingGear = scene.Add<PlayerSelectedStartingGear>("Systems/Gear");
        gear->SetStartingGearName("Rifle");
        handler->daysSurvived = gameOver->daysSurvived = Counter("Gear/Days", 4);
        gameOver->milesTraveled = Counter("Gear/Walked", 17);
        gameOver->milesFromSafety = Counter("Gear/Left", 23);
        scene.Start();
        // Drops whatever the start itself sent, so that a test sees only the events it causes.
        recorder->lines.clear();
    }
    MultipleRemaining* Counter(const std::string& path, int count) {
        auto* counter = scene.Add<MultipleRemaining>(path);
        counter->remainingMax = 999;
        counter->SetRemainingCountTo(count);
        return counter;
    }
    std::string VersionText() const { return std::to_string(TarnwickGame::Version::VERSION); }

    TestSupport::TestScene scene;
    Recorder* recorder;
    AnalyticsHandler* handler;
    AnalyticsGameOverEvent* gameOver;
    GameStateHandler* state;
    PlayerSelectedStartingGear* gear;
};

// Each row starts a game on a level, causes one thing to happen and lists the events expected, in
// order. The levels 10, 20 and 30 appear in the events as PREPARED, SURVIVOR and EXTREME, while a
// day at the lake uses names of its own, ending in Camper at 10 and Survivor at 30.
TEST(Analytics, EachEventCarriesItsFieldsInOrder) {
    struct Case {
        const char* name;
        int level;
        std::function<void(Game&)> act;
        std::vector<std::string> sent;  // the version written as V
    };
    const Case cases[] = {
        {"a new game",
         20,
         [](Game& g) {
             // The preference has to be set before the event, because it decides which event
             // follows: 1 sends NewGame and the starting gear, 0 sends ContinuedGame alone.
             g.scene.GetPrefs().SetInt(GameStateHandler::PREFS_IS_NEW_GAME_SELECTED, 1);
             g.scene.Bus().Raise("CompletedScenarioSetup");
         },
         {R"(NewGame {"startingGearName":"Rifle","scenario":"派克湖小屋","difficulty":"SURVIVOR"})",
          R"(SURVIVOR_startingGear {"gear_name":"Rifle"})"}},
        {"a continued game",
         10,
         [](Game& g) {
             g.scene.GetPrefs().SetInt(GameStateHandler::PREFS_IS_NEW_GAME_SELECTED, 0);
             g.scene.Bus().Raise("CompletedScenarioSetup");
         },
         {R"(ContinuedGame {"version":V,"difficulty":"PREPARED","scenario":"派克湖小屋"})"}},
        {"a fire lit with matches",
         30,
         [](Game& g) { g.handler->StartFireUsingTool("火柴"); },
         {R"(EXTREME_firecraft {"tool":"火柴"})"}},
        {"a day at the lake, easiest level",
         10,
         [](Game& g) { g.scene.Bus().Raise("DayBegins"); },
         {R"(pikeLakeNewDayCamper {"daysSurvived":4})"}},
        {"a day at the lake, hardest level",
         30,
         [](Game& g) { g.scene.Bus().Raise("DayBegins"); },
         {R"(pikeLakeNewDaySurvivor {"daysSurvived":4})"}},
        {"dehydration, hardest level",
         30,
         [](Game& g) {
             // The cause has to be in place before GameOver is raised. Both components answer that
             // event: the handler sends one named after the cause, with the version, and the other
             // a summary named after the level, with miles, days and scenario. The expected order
             // is also the order in which Game adds them.
             g.state->gameoverState = GameStateHandler::GAMEOVER_LOST_BY_DEHYDRATION;
             g.scene.Bus().Raise("GameOver");
         },
         {R"(GameOverLostByDehydration {"version":V,"difficulty":"EXTREME"})",
          R"(EXTREME_gameover {"miles_traveled":17,"miles_from_safety":23,"days_survived":4,"scenario":"派克湖小屋"})"}},
        {"the helicopter",
         10,
         [](Game& g) {
             // A rescue takes the same path as a loss: only the name of the first event changes,
             // and the summary does not say how the game ended.
             g.state->gameoverState = GameStateHandler::GAMEOVER_WON_BY_HELICOPTERRESCUE;
             g.scene.Bus().Raise("GameOver");
         },
         {R"(GameOverWonByHelicopterRescue {"version":V,"difficulty":"PREPARED"})",
          R"(PREPARED_gameover {"miles_traveled":17,"miles_from_safety":23,"days_survived":4,"scenario":"派克湖小屋"})"}},
        {"venom",
         20,
         [](Game& g) {
             g.state->gameoverState = GameStateHandler::GAMEOVER_LOST_BY_VENOM;
             g.scene.Bus().Raise("GameOver");
         },
         {R"(GameOverLostByVenom {"version":V,"difficulty":"SURVIVOR"})",
          R"(SURVIVOR_gameover {"miles_traveled":17,"miles_from_safety":23,"days_survived":4,"scenario":"派克湖小屋"})"}},
        {"the developer's notice",
         20,
         [](Game& g) { g.scene.Add<AnalyticsMainMenu>("Menu")->ClickedDevNotice(); },
         {R"(opened_dev_notice {})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game for each row, so that neither recorded lines nor preferences carry over.
        Game g(c.level);
        c.act(g);
        std::vector<std::string> expected;
        // Takes a copy, because the table is constant and the placeholder is replaced in place.
        for (std::string line : c.sent) {
            if (auto at = line.find("\"version\":V"); at != std::string::npos) {
                // The 11 characters replaced are the whole of "version":V with its quotes, so the
                // table holds for whatever number the game's version has.
                line.replace(at, 11, "\"version\":" + g.VersionText());
            }
            expected.push_back(line);
        }
        EXPECT_EQ(g.recorder->lines, expected);
    }
}

TEST(Analytics, ADayElsewhereSendsNothingAndAnUnknownLevelRaisesTheErrorOfItsEvent) {
    // Any id but the lake's 1001 would do. The level is a valid one, so it is the scenario that
    // keeps the day from being sent.
    Game river(20, 1002);
    river.scene.Bus().Raise("DayBegins");
    EXPECT_TRUE(river.recorder->lines.empty());

    // 15 lies between two levels and matches neither. The call throws before anything is sent,
    // which the last check of the test confirms.
    Game g(15);
    EXPECT_THROW(g.handler->StartFireUsingTool("火柴"), std::exception);
    try {
        // Called directly to read the message: the third argument comes back unchanged as the text
        // of the exception.
        AnalyticsHandler::ByDifficulty(15, "firecraft", "StartFireUsingTool, no such difficulty");
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "StartFireUsingTool, no such difficulty");
    }
    EXPECT_TRUE(g.recorder->lines.empty());
}

// The sink on its own, with a fixed clock.
struct Sink {
    // The initialisers run in the order the members are declared, and each needs the one before:
    // the folder comes from the scene, and the sink takes the folder and the scene's preferences.
    // Reordering the members would break this.
    explicit Sink(std::uintmax_t maxBytes = LocalAnalyticsSink::DEFAULT_MAX_BYTES)
        : folder(scene.UseDataFolder()), sink(folder, &scene.GetPrefs(), nullptr, maxBytes) {
        // A constant time makes whole lines comparable as text.
        sink.clock = [] { return 1766633000LL; };
    }
    std::vector<std::string> Lines(const char* file) {
        std::vector<std::string> lines;
        // A file that does not exist reads as empty and gives no lines.
        std::istringstream in(folder.Read(file).value_or(""));
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    TestSupport::TestScene scene;
    Engine::DataFolder& folder;
    LocalAnalyticsSink sink;
};

TEST(LocalAnalyticsSink, WritesOneJsonLinePerEventToTheDataFolder) {
    Sink s;
    s.sink.CustomEvent("NewGame", {{"scenario", std::string("雪山")}, {"version", 330}});
    s.sink.CustomEvent("opened_dev_notice", {});
    // Whole lines are compared, which fixes the order of time, event and parameters, keeps the
    // Chinese text unescaped and shows that an event without fields still writes an empty object.
    EXPECT_EQ(
        s.Lines(LocalAnalyticsSink::FILE_NAME),
        (std::vector<std::string>{
            R"({"time":1766633000,"event":"NewGame","parameters":{"scenario":"雪山","version":330}})",
            R"({"time":1766633000,"event":"opened_dev_notice","parameters":{}})"}));
}

TEST(LocalAnalyticsSink, AFullFileBecomesTheOlderOneAndANewOneStarts) {
    // A line is about 90 bytes: a file that has reached 200 bytes (three lines) is full.
    Sink s(200);
    // The size is looked at before a line is added. Two lines stay under 200 bytes and three pass
    // it, so days 4 and 7 each find a full file. Day 4 moves days 1 to 3 to the older file, and
    // day 7 replaces those with days 4 to 6.
    for (int day = 1; day <= 8; ++day) {
        s.sink.CustomEvent("pikeLakeNewDaySurvivor", {{"daysSurvived", day}});
    }
    auto days = [&](const char* file) {
        std::vector<int> found;
        for (const std::string& line : s.Lines(file)) {
            found.push_back(nlohmann::json::parse(line)["parameters"]["daysSurvived"].get<int>());
        }
        return found;
    };
    EXPECT_EQ(days(LocalAnalyticsSink::OLDER_FILE_NAME), (std::vector<int>{4, 5, 6}))
        << "days 1 to 3 went with the first older file";
    EXPECT_EQ(days(LocalAnalyticsSink::FILE_NAME), (std::vector<int>{7, 8}));
}

// The same sink is used throughout, so it has to look at the player's choice at each event and not
// just when it is built.
TEST(LocalAnalyticsSink, ThePlayersSwitchStopsIt) {
    Sink s;
    auto* toggle = s.scene.Add<ToggleAnalyticsSettings>("Settings");
    s.scene.Start();
    EXPECT_TRUE(toggle->HasSettingTurnedOn()) << "on when nothing is stored";
    toggle->ToggleSetting();
    s.sink.CustomEvent("opened_dev_notice", {});
    // While switched off, the sink does not even create the file.
    EXPECT_FALSE(s.folder.Exists(LocalAnalyticsSink::FILE_NAME));
    toggle->ToggleSetting();
    s.sink.CustomEvent("opened_dev_notice", {});
    // One line and not two: the event sent while switched off was dropped, not held back for
    // later.
    EXPECT_EQ(s.Lines(LocalAnalyticsSink::FILE_NAME).size(), 1u);
}

}  // namespace
