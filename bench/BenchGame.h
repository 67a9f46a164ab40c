#pragma once
// A new game in its survival scene for the benchmarks, set up as the game does when it is started
// with --new-game: the main menu's hand-over in the stored preferences, the scene loaded, the slot
// chosen, and the frames run until the intro's first line is passed and the survivor is in play.
#include <filesystem>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "backends/sdl/SdlApp.h"
#include "engine/Error.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "gamestate/GameStateHandler.h"
#include "gamestate/PlayerProfile.h"
#include "gamestate/Version.h"
#include "sim/ScratchFolder.h"
#include "sim/SimScreen.h"

class BenchGame {
public:
    static constexpr double STEP = 1.0 / 60;  // the window's frame cap and the screenshot's step
    static constexpr int SCENARIO = 1001;
    static constexpr int DIFFICULTY = 20;

    BenchGame(const char* folderName, std::uint32_t seed)
        : data_(TarnwickSim::ScratchFolder() / folderName) {
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        Tarnwick::AppOptions options;
        options.dataDir = data_.string();
        options.contentDir = TARNWICK_CONTENT_DIR;
        options.quiet = true;
        options.seed = seed;
        context = Tarnwick::MakeGameContext(options);
    }
    ~BenchGame() {
        context->UnloadActiveScene();
        context.reset();
        std::filesystem::remove_all(data_);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    // Returns what went wrong, or nothing when the game is in play.
    std::string Start() {
        using TarnwickGame::GameStateHandler;
        using TarnwickGame::Version;
        Engine::Prefs* prefs = context->Service<Engine::Prefs>();
        const char* wiped = Version::PREFS_RESETED_SCORES_IN_VERSION;
        if (!prefs->HasKey(wiped) || prefs->GetInt(wiped) < Version::MUST_RESET_SCORE_IN_VERSION) {
            prefs->DeleteAll();
            prefs->SetInt(wiped, Version::VERSION);
        }
        prefs->SetInt(GameStateHandler::PREFS_IS_NEW_GAME_SELECTED, 1);
        prefs->SetInt(GameStateHandler::PREFS_NEW_GAME_SCENARIOID, SCENARIO);
        prefs->SetInt(GameStateHandler::PREFS_STARTING_DIFFICULTY, DIFFICULTY);
        prefs->Save();
        auto& scenes = context->Provide(
            std::make_unique<Engine::SceneManager>(*context, TARNWICK_CONTENT_DIR));
        scenes.LoadScene("survival");
        auto* profile = TarnwickGame::PlayerProfile::Instance(*context);
        if (!profile) {
            return "the survival scene has no player profile";
        }
        profile->InitPlayerId();
        profile->SelectPlayer(profile->GetPlayerId());

        TarnwickSim::SimScreen screen(*context);
        Frame();
        for (int frame = 0; frame < 600; ++frame) {
            if (screen.IsClickable("Overlays/CutScene/Panel/Continue")) {
                screen.Click("Overlays/CutScene/Panel/Continue");
                break;
            }
            Frame();
        }
        // A second of play, so that what appears once after the intro is already there.
        for (int frame = 0; frame < 60; ++frame) {
            Frame();
        }
        handler = context->ActiveScene()->FindFirst<GameStateHandler>();
        if (!handler || !handler->GetIsGameStatePlaying()) {
            return "the new game is not in play";
        }
        if (const int errors = context->Logger().Count(Engine::LogLevel::Error); errors > 0) {
            return std::to_string(errors) + " errors were logged while the game was set up";
        }
        return {};
    }

    void Frame() {
        now_ += STEP;
        context->Frame(now_);
    }

    // A window of the game drawn offscreen at the given size with its pictures and labels made
    // once, as in play; nothing, with what went wrong, when the font cannot be opened.
    std::unique_ptr<Engine::SdlApp> OpenOffscreen(int width, int height, std::string& problem) {
        Engine::SdlAppOptions options;
        options.contentDir = TARNWICK_CONTENT_DIR;
        auto app = std::make_unique<Engine::SdlApp>(*context, options);
        try {
            app->OpenFont();
        } catch (const Engine::Error& error) {
            problem = error.what();
            return nullptr;
        }
        app->OpenOffscreen(width, height);
        app->DrawOffscreen();
        return app;
    }

    std::unique_ptr<Engine::Context> context;
    TarnwickGame::GameStateHandler* handler = nullptr;

private:
    std::filesystem::path data_;
    double now_ = 0;
};
