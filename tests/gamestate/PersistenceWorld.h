#pragma once
// The game's scenes played headless from small scene files of these tests: a boot scene with the
// profile, a main menu and a survival scene, under the names the game loads them by. One data
// folder and stored preferences for the whole run, as on a player's machine.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actions/RegisterActions.h"
#include "backends/headless/HeadlessRunner.h"
#include "core/RegisterCore.h"
#include "engine/Context.h"
#include "engine/DataFolder.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/ui/RegisterUi.h"
#include "gamestate/GameStateHandler.h"
#include "gamestate/LoadSurvivalScene.h"
#include "gamestate/NewGameOrLoadGameHandler.h"
#include "gamestate/RegisterGamestate.h"
#include "inventory/RegisterInventory.h"
#include "outcomes/RegisterOutcomes.h"
#include "presentation/RegisterPresentation.h"
#include "services/RegisterServices.h"
#include "support/EventRecorder.h"
#include "support/TempFolder.h"
#include "survival/RegisterSurvival.h"
#include "wildlife/RegisterWildlife.h"
#include "world/RegisterWorld.h"

namespace GamestateTests {

class PersistenceWorld {
public:
    // An unflushed folder does not wait for the disk: for tests that save many times over and
    // need no more than what a killed process leaves in the files.
    explicit PersistenceWorld(Engine::DataFolder::Kind kind = Engine::DataFolder::Kind::Player)
        : context(std::make_unique<Engine::Context>()), runner(*context) {
        context->SetFixedSeed(4242);
        context->Logger().SetEchoToStandardError(false);
        context->Logger().AddListener([this](const Engine::LogLine& line) {
            // The travel controller's sound and action screen are not part of these scenes.
            if (line.level == Engine::LogLevel::Error &&
                line.message.find(" is missing ") == std::string::npos) {
                errors.push_back(line.context + ": " + line.message);
            }
            logged.push_back(line.message);
        });
        Engine::RegisterUi(context->Types());
        Engine::RegisterAudio(context->Types());
        TarnwickGame::RegisterCore(context->Types());
        TarnwickGame::RegisterSurvival(context->Types());
        TarnwickGame::RegisterGamestate(context->Types());
        TarnwickGame::RegisterWorld(context->Types());
        TarnwickGame::RegisterActions(context->Types());
        TarnwickGame::RegisterWildlife(context->Types());
        TarnwickGame::RegisterInventory(context->Types());
        TarnwickGame::RegisterOutcomes(context->Types());
        TarnwickGame::RegisterPresentation(context->Types());
        TarnwickGame::RegisterServices(context->Types());
        const auto scenes = content.Path() / "scenes";
        std::filesystem::create_directories(scenes);
        const std::filesystem::path ours = std::string(TARNWICK_TEST_DATA) + "/scenes/scenes";
        for (const char* name : {"boot", "mainmenu", "survival"}) {
            std::filesystem::copy_file(ours / ("persistence_" + std::string(name) + ".jsonc"),
                                       scenes / (std::string(name) + ".jsonc"));
        }
        folder = &context->Provide(std::make_unique<Engine::DataFolder>(data.Path(), kind));
        prefs = &context->Provide(std::make_unique<Engine::Prefs>(*folder, context->Logger()));
        manager =
            &context->Provide(std::make_unique<Engine::SceneManager>(*context, content.Path()));
    }
    ~PersistenceWorld() {
        setup.reset();
        context->UnloadActiveScene();
        context.reset();
    }

    std::string ActiveName() {
        return context->ActiveScene() ? context->ActiveScene()->Name() : "";
    }
    // Frames until the scene of that name is active and has run a few frames.
    bool RunUntil(const std::string& sceneName, int maxFrames = 200) {
        for (int i = 0; i < maxFrames; ++i) {
            runner.RunFrame();
            if (ActiveName() == sceneName) {
                runner.RunFrames(3);
                return true;
            }
        }
        for (const auto& error : errors) {
            ADD_FAILURE() << error;
        }
        return false;
    }
    void Open(const std::string& sceneName) {
        manager->LoadScene(sceneName);
        runner.RunFrames(3);
    }
    // Boots, and starts a new survivor game in the swamp from the main menu.
    void StartSurvivorGame() {
        manager->LoadScene("boot");
        ASSERT_TRUE(RunUntil("mainmenu"));
        auto* choices = Find<TarnwickGame::NewGameOrLoadGameHandler>("Systems/Choices");
        choices->HitMainMenuButtonNewGameSwamp();
        choices->SelectDifficultyLevel02Survivor();
        prefs->SetString("player_startgear_one", "Duct Tape");
        prefs->SetString("player_startgear_two", "Matches");
        // The game's scene answers the end of the set-up; this one has no such screen.
        setup = std::make_unique<TestSupport::EventRecorder>(context->Bus());
        setup->Record("CompletedScenarioSetup");
        Find<TarnwickGame::LoadSurvivalScene>("Systems/Loader")->NewGameGoToSurvivalScene();
        ASSERT_TRUE(RunUntil("survival"));
        ASSERT_TRUE(
            Find<TarnwickGame::GameStateHandler>("Systems/GameState")->GetIsGameStatePlaying())
            << (errors.empty() ? std::string("no error logged") : errors.front());
    }
    // Saves the game in play and runs frames until the save has taken effect.
    void SaveNow() {
        auto* handler = Find<TarnwickGame::GameStateHandler>("Systems/GameState");
        handler->TrySaveGame();
        while (handler->isSavingGame) {
            runner.RunFrame();
        }
    }
    template <class T>
    T* Find(const std::string& path) {
        Engine::SceneObject* object = context->ActiveScene()->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<T>() : nullptr;
    }
    Engine::SceneObject* Object(const std::string& path) {
        return context->ActiveScene()->Find(path);
    }
    bool Logged(const std::string& message) const {
        for (const auto& line : logged) {
            if (line == message) {
                return true;
            }
        }
        for (const auto& error : errors) {
            ADD_FAILURE() << error;
        }
        return false;
    }

    TestSupport::TempFolder content;
    TestSupport::TempFolder data;
    std::unique_ptr<Engine::Context> context;
    Engine::HeadlessRunner runner;
    Engine::DataFolder* folder = nullptr;
    Engine::Prefs* prefs = nullptr;
    Engine::SceneManager* manager = nullptr;
    std::vector<std::string> errors;
    std::vector<std::string> logged;
    std::unique_ptr<TestSupport::EventRecorder> setup;
};

}  // namespace GamestateTests
