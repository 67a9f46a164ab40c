/*
 * Splits loading a scene from starting it. The constructor registers the types and loads the file
 * into a scene that is held back, and Start hands that scene to the context and runs one frame. In
 * between, a test can add objects, wire components and answer events, all of which are then in
 * place for the first frame. Afterwards the test drives time through the runner and looks objects
 * up by path, and a failed lookup is reported as a test failure.
 */
#pragma once
// A test scene file of tests/data/scenes loaded with the content's templates and played headless:
// every game type registered, the random source seeded, errors collected, and helpers to read
// counters and labels and press buttons by path.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actions/RegisterActions.h"
#include "backends/headless/HeadlessRunner.h"
#include "camp/RegisterCamp.h"
#include "core/MultipleRemaining.h"
#include "core/RegisterCore.h"
#include "engine/Engine.h"
#include "engine/SceneLoader.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/ui/Button.h"
#include "engine/ui/RegisterUi.h"
#include "engine/ui/Text.h"
#include "gamestate/RegisterGamestate.h"
#include "inventory/RegisterInventory.h"
#include "outcomes/RegisterOutcomes.h"
#include "presentation/RegisterPresentation.h"
#include "survival/RegisterSurvival.h"
#include "wildlife/RegisterWildlife.h"
#include "world/RegisterWorld.h"

namespace OutcomesTest {

// Answers listener-required events whose real listeners are not part of the test scene.
class Sink {
public:
    // Being bound to the event is all that counts, so the body is empty; the second form fits
    // events that carry a number.
    void On() {}
    void OnInt(int) {}
};

class PlayedScene {
public:
    explicit PlayedScene(const std::string& sceneFile, std::uint32_t seed = 7) : runner(ctx) {
        ctx.SetFixedSeed(seed);
        ctx.Logger().SetEchoToStandardError(false);
        // Added before registration and loading, so messages from those steps are collected too.
        // Errors keep their context, warnings only the message.
        ctx.Logger().AddListener([this](const Engine::LogLine& line) {
            if (line.level == Engine::LogLevel::Error) {
                errors.push_back(line.context + ": " + line.message);
            } else if (line.level == Engine::LogLevel::Warning) {
                warnings.push_back(line.message);
            }
        });
        // The loader creates components by their registered type, so registration has to come
        // before LoadText.
        auto& types = ctx.Types();
        Engine::RegisterUi(types);
        Engine::RegisterAudio(types);
        TarnwickGame::RegisterCore(types);
        TarnwickGame::RegisterSurvival(types);
        TarnwickGame::RegisterGamestate(types);
        TarnwickGame::RegisterWorld(types);
        TarnwickGame::RegisterActions(types);
        TarnwickGame::RegisterWildlife(types);
        TarnwickGame::RegisterInventory(types);
        TarnwickGame::RegisterOutcomes(types);
        TarnwickGame::RegisterPresentation(types);
        TarnwickGame::RegisterCamp(types);
        const std::string path = std::string(TARNWICK_TEST_DATA) + "/scenes/" + sceneFile;
        std::ifstream in(path);
        // A file that can't be read fails the test but does not stop the constructor, which goes
        // on with an empty text.
        EXPECT_TRUE(in.good()) << "cannot read " << path;
        std::stringstream text;
        text << in.rdbuf();
        Engine::SceneLoader loader(ctx, TARNWICK_CONTENT_DIR);
        auto loaded = loader.LoadText(text.str(), sceneFile);
        for (const auto& e : loaded.errors) {
            ADD_FAILURE() << e.ToString();
        }
        // Taken before the move, which empties loaded.scene; the pointer stays good because only
        // the ownership changes hands.
        scene = loaded.scene.get();
        pending = std::move(loaded.scene);
    }
    // Unloads while all members still live. The error lists and the sink are destroyed before ctx,
    // so components shutting down later could log into lists that are gone.
    ~PlayedScene() { ctx.UnloadActiveScene(); }
    // The log listener holds this object's address and the bus that of its sink, so a copy would
    // still refer to the first object.
    PlayedScene(const PlayedScene&) = delete;
    PlayedScene& operator=(const PlayedScene&) = delete;

    // Answers these events, then makes the scene live and runs its first frame.
    void Start(const std::vector<std::string>& answered = {}) {
        // Listening comes before the scene goes live, because its first frame may already raise
        // these events.
        for (const auto& name : answered) {
            ctx.Bus().Listen(name, &sink, &Sink::On);
        }
        // Leaves pending empty, so Start can be called once per object.
        ctx.SetActiveScene(std::move(pending));
        runner.RunFrame();
    }
    void AnswerInt(const std::string& name) { ctx.Bus().Listen(name, &sink, &Sink::OnInt); }

    // Uses EXPECT because the ASSERT macros can't be used in a function that returns a value; a
    // missing path is reported by name and gives null.
    Engine::SceneObject* At(const std::string& path) const {
        Engine::SceneObject* found = scene->Find(path);
        EXPECT_NE(found, nullptr) << "no object " << path;
        return found;
    }
    template <class T>
    T* Get(const std::string& path) const {
        T* found = At(path)->GetComponent<T>();
        EXPECT_NE(found, nullptr) << "no component on " << path;
        return found;
    }
    TarnwickGame::MultipleRemaining* Counter(const std::string& path) const {
        return Get<TarnwickGame::MultipleRemaining>(path);
    }
    int Count(const std::string& path) const { return Counter(path)->GetRemainingCount(); }
    // Writes the field directly, without going through SetRemainingCountTo.
    void SetCount(const std::string& path, int count) { Counter(path)->remainingCount = count; }
    // An active object below an inactive parent counts as not shown.
    bool Shown(const std::string& path) const { return At(path)->ActiveInHierarchy(); }
    const std::string& Label(const std::string& path) const {
        return Get<Engine::Text>(path)->GetText();
    }
    void Press(const std::string& path) { Get<Engine::Button>(path)->OnPointerClick(); }

    // Declared first because the runner is built on it, and so destroyed last.
    Engine::Context ctx;
    Engine::HeadlessRunner runner;
    // Not owned: the scene belongs to pending until Start and to the context after it.
    Engine::Scene* scene = nullptr;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

private:
    std::unique_ptr<Engine::Scene> pending;
    Sink sink;
};

}  // namespace OutcomesTest
