/*
 * Builds a working engine context around one scene and gives tests typed pointers into it. The
 * constructor runs the whole set-up in a fixed order: log capture, seed, component types, scene
 * text, bus listeners, activation, one frame, lookups. Log lines of error, warning and info level
 * end up in three lists, and the watched bus events in the recorder, so a test can check both what
 * the scene did and what it reported. After construction a test usually calls StandAtStart, then
 * acts through the pointers and reads results back by scene path.
 */
#pragma once
// The small wilderness of the travel tests, loaded from its scene file with the action screen
// template of the content, and the listeners the game's other subsystems would be.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "actions/RegisterActions.h"
#include "backends/headless/HeadlessRunner.h"
#include "core/MultipleRemaining.h"
#include "core/RegisterCore.h"
#include "engine/Engine.h"
#include "engine/SceneLoader.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/ui/RegisterUi.h"
#include "engine/ui/Text.h"
#include "gamestate/RegisterGamestate.h"
#include "support/EventRecorder.h"
#include "wildlife/RegisterWildlife.h"
#include "world/MoveToLocationHandler.h"
#include "world/NextLocationGenerator.h"
#include "world/NextLocationPath.h"
#include "world/RegisterWorld.h"
#include "world/Scenario.h"
#include "world/ScenarioHandler.h"
#include "world/ScenarioLocation.h"

namespace WorldTest {

// Stands in for the clock's and the walk's listeners of the other subsystems.
class Sink : public Engine::Component {
public:
    // The bodies are empty because a listener only has to be there with a fitting signature:
    // OnNone for events without an argument, OnInt for those that carry an int.
    void OnNone() {}
    void OnInt(int) {}
};

class WorldScene {
public:
    // Recorded with the recorder's default signature. DoingGenericAction carries an int, so the
    // constructor records it on its own with the Int signature.
    static constexpr const char* WATCHED[] = {"StartedWalking",
                                              "UnlockAchievementOuch",
                                              "CompletedPopulatingCurrentLocation",
                                              "CompletedMoveToNextLocation",
                                              "EventSurvivedGameByTravelingToSafety",
                                              "ArrivedToCreek"};

    // The recorder is built from the bus of ctx, so ctx has to stay declared ahead of it. The same
    // seed repeats the same random draws; a test that needs another sequence passes another seed.
    explicit WorldScene(std::uint32_t seed = 7) : recorder(ctx.Bus()) {
        ctx.Logger().SetEchoToStandardError(false);
        // Attached before types are registered and the scene is loaded, so messages from those
        // steps are kept too. The lambda holds this, which ties the listener to the address of
        // this object.
        ctx.Logger().AddListener([this](const Engine::LogLine& line) {
            if (line.level == Engine::LogLevel::Error) {
                errors.push_back(line.context + ": " + line.message);
            }
            if (line.level == Engine::LogLevel::Warning) {
                warnings.push_back(line.message);
            }
            if (line.level == Engine::LogLevel::Info) {
                infos.push_back(line.message);
            }
        });
        ctx.SetFixedSeed(seed);
        // The types have to be known before LoadText runs, since the scene's components are
        // created from them.
        Engine::RegisterUi(ctx.Types());
        Engine::RegisterAudio(ctx.Types());
        TarnwickGame::RegisterCore(ctx.Types());
        TarnwickGame::RegisterGamestate(ctx.Types());
        TarnwickGame::RegisterActions(ctx.Types());
        TarnwickGame::RegisterWildlife(ctx.Types());
        TarnwickGame::RegisterWorld(ctx.Types());

        std::ifstream file(std::string(TARNWICK_TEST_DATA) + "/scenes/world_travel.jsonc");
        std::stringstream text;
        text << file.rdbuf();
        Engine::SceneLoader loader(ctx, TARNWICK_CONTENT_DIR);
        auto loaded = loader.LoadText(text.str(), "world_travel.jsonc");
        // ADD_FAILURE does not stop the constructor, so a broken scene file reports all its errors
        // in one run.
        for (const auto& e : loaded.errors) {
            ADD_FAILURE() << e.ToString();
        }
        // Listeners and recordings are in place before the scene becomes active, so events sent in
        // its very first frame already find them.
        for (const char* name : {"StartedWalking", "EventSurvivedGameByTravelingToSafety",
                                 "HourPassed", "CompletedMoveToNextLocation"}) {
            ctx.Bus().Listen(name, &sink, &Sink::OnNone);
        }
        ctx.Bus().Listen("GameTimeMinutesPassed", &sink, &Sink::OnInt);
        ctx.Bus().Listen("DoingGenericAction", &sink, &Sink::OnInt);
        for (const char* name : WATCHED) {
            recorder.Record(name);
        }
        recorder.Record("DoingGenericAction", Engine::EventSignature::Int);
        // The scene is moved out of the load result, so from here on it is reached through ctx.
        ctx.SetActiveScene(std::move(loaded.scene));
        runner.RunFrame();
        handler = Get<TarnwickGame::ScenarioHandler>("Systems/Scenarios");
        travel = Get<TarnwickGame::MoveToLocationHandler>("Travel");
        generator = Get<TarnwickGame::NextLocationGenerator>("Travel/Generator");
        pathA = Get<TarnwickGame::NextLocationPath>("Travel/Cards/PathA");
        pathB = Get<TarnwickGame::NextLocationPath>("Travel/Cards/PathB");
        scenario = Get<TarnwickGame::Scenario>("World/Pike Lake");
    }
    // Unloads in the destructor body, while the sink, the recorder and the message lists still
    // exist. Left to the destruction of ctx, it would happen after they are gone.
    ~WorldScene() { ctx.UnloadActiveScene(); }

    template <class T>
    T* Get(const std::string& path) {
        // A wrong path fails the test with the path in the message and gives null. Counter, Count
        // and Label dereference the result at once, so they need a path that exists and holds the
        // component.
        Engine::SceneObject* object = ctx.ActiveScene()->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<T>() : nullptr;
    }
    TarnwickGame::MultipleRemaining& Counter(const std::string& path) {
        return *Get<TarnwickGame::MultipleRemaining>(path);
    }
    int Count(const std::string& path) { return Counter(path).GetRemainingCount(); }
    std::string Label(const std::string& path) { return Get<Engine::Text>(path)->GetText(); }
    TarnwickGame::ScenarioLocation* Location(const std::string& name) {
        return scenario->GetLocationBySceneObjectName(name);
    }
    // The path itself must not be null; one without a destination reads "(none)".
    std::string PathName(const TarnwickGame::NextLocationPath* path) {
        return path->arriveToLocation ? path->arriveToLocation->Object().Name() : "(none)";
    }
    // A new game that has started at its starting location, without drawing anything yet.
    void StandAtStart() {
        // The id is set before the two Init calls so that they run with this scenario selected.
        handler->currentscenarioId = TarnwickGame::ScenarioHandler::SCENARIO_ID_PIKELAKE;
        handler->InitCurrentScenario();
        handler->InitStartingLocationOnNewGame();
        // Given to the generator directly, so that it has its scenario before a test asks for the
        // first draw.
        generator->currentScenario = scenario;
    }
    // Overwrites the count rather than subtracting from it, so a test can jump straight to a late
    // hour.
    void SetDaylight(int minutesLeft) { Counter("Stats/Daylight").remainingCount = minutesLeft; }

    // Declared first and so destroyed last: the runner and the recorder both refer to it.
    Engine::Context ctx;
    Engine::HeadlessRunner runner{ctx};
    Sink sink;
    TestSupport::EventRecorder recorder;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::vector<std::string> infos;
    // These point into the active scene and do not own anything. They are filled at the end of the
    // constructor and must not be used once that scene is unloaded.
    TarnwickGame::ScenarioHandler* handler = nullptr;
    TarnwickGame::MoveToLocationHandler* travel = nullptr;
    TarnwickGame::NextLocationGenerator* generator = nullptr;
    TarnwickGame::NextLocationPath* pathA = nullptr;
    TarnwickGame::NextLocationPath* pathB = nullptr;
    TarnwickGame::Scenario* scenario = nullptr;
};

}  // namespace WorldTest
