// CPU time of one frame of the survival scene in play, as `tarnwick --new-game` opens it: headless
// (the frame's updates and the layout pass) and drawn (the same plus drawing with the software
// renderer onto an offscreen surface, as a screenshot is taken), at the window's size and at twice
// it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "backends/headless/sim/SimScreen.h"
#include "backends/sdl/SdlApp.h"
#include "engine/Error.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/ui/UiLayout.h"
#include "gamestate/GameStateHandler.h"
#include "gamestate/PlayerProfile.h"
#include "gamestate/Version.h"

namespace {

namespace fs = std::filesystem;

constexpr double STEP = 1.0 / 60;  // the window's frame cap and the screenshot's step
constexpr int SCENARIO = 1001;
constexpr int DIFFICULTY = 20;

// A new game in its survival scene, set up as the game does when it is started with --new-game:
// the main menu's hand-over in the stored preferences, the scene loaded, the slot chosen, and the
// frames run until the intro's first line is passed and the survivor is in play.
class Game {
public:
    Game() : data_(fs::temp_directory_path() / "tarnwick-bench-frame") {
        fs::remove_all(data_);
        fs::create_directories(data_);
        Tarnwick::AppOptions options;
        options.dataDir = data_.string();
        options.contentDir = TARNWICK_CONTENT_DIR;
        options.quiet = true;
        options.seed = 7;
        context = Tarnwick::MakeGameContext(options);
    }
    ~Game() {
        context->UnloadActiveScene();
        context.reset();
        fs::remove_all(data_);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Returns what went wrong, or nothing when the game is in play.
    std::string Start() {
        Engine::Prefs* prefs = context->Service<Engine::Prefs>();
        using TarnwickGame::GameStateHandler;
        using TarnwickGame::Version;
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

        Engine::SimScreen screen(*context);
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
        auto* handler = context->ActiveScene()->FindFirst<GameStateHandler>();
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

    std::unique_ptr<Engine::Context> context;

private:
    fs::path data_;
    double now_ = 0;
};

void ReportErrors(benchmark::State& state, Game& game) {
    if (const int errors = game.context->Logger().Count(Engine::LogLevel::Error); errors > 0) {
        state.SkipWithError((std::to_string(errors) + " errors were logged during play").c_str());
    }
}

void SurvivalFrameHeadless(benchmark::State& state) {
    Game game;
    if (const std::string problem = game.Start(); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    for (auto _ : state) {
        game.Frame();
        Engine::UiLayout::Apply(*game.context);
    }
    ReportErrors(state, game);
}
BENCHMARK(SurvivalFrameHeadless)->Unit(benchmark::kMicrosecond);

void SurvivalFrameDrawn(benchmark::State& state) {
    Game game;
    if (const std::string problem = game.Start(); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    Engine::SdlAppOptions options;
    options.contentDir = TARNWICK_CONTENT_DIR;
    Engine::SdlApp app(*game.context, options);
    try {
        app.OpenFont();
    } catch (const Engine::Error& error) {
        state.SkipWithError(error.what());
        return;
    }
    app.OpenOffscreen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    app.DrawOffscreen();  // pictures and label textures made once, as in play
    const int rebuiltBefore = app.LabelRebuilds();
    int frames = 0;
    for (auto _ : state) {
        game.Frame();
        app.DrawOffscreen();
        ++frames;
    }
    // Labels whose text changes (the clock, the bars) are drawn anew; this shows how often.
    state.counters["labels/frame"] =
        frames > 0 ? static_cast<double>(app.LabelRebuilds() - rebuiltBefore) / frames : 0.0;
    ReportErrors(state, game);
}
BENCHMARK(SurvivalFrameDrawn)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
