// Whole games and their parts on the game's own scenes, as the simulator plays them: a new game
// set up from the main menu's buttons, one idle game day of the survival scene, and whole games
// per second on one core.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/AppOptions.h"
#include "backends/headless/HeadlessRunner.h"
#include "backends/headless/sim/SimGame.h"
#include "backends/headless/sim/SimScreen.h"
#include "engine/SceneManager.h"

namespace {

namespace fs = std::filesystem;

fs::path WorkDir() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / "tarnwick-bench-sim";
        fs::remove_all(d);
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

std::unique_ptr<Engine::Context> MakeContext(std::uint32_t seed, const fs::path& dataDir) {
    Tarnwick::AppOptions options;
    options.dataDir = dataDir.string();
    options.contentDir = TARNWICK_CONTENT_DIR;
    options.quiet = true;
    options.seed = seed;
    return Tarnwick::MakeGameContext(options);
}

// A game being set up and played by hand, for the parts that are timed on their own.
struct Table {
    explicit Table(std::uint32_t seed)
        : data(WorkDir() / ("table-" + std::to_string(seed))),
          context((fs::remove_all(data), fs::create_directories(data), MakeContext(seed, data))),
          runner(*context, Engine::SimGame::FRAME_SECONDS),
          screen(*context) {
        context->Provide(std::make_unique<Engine::SceneManager>(*context, TARNWICK_CONTENT_DIR));
    }
    ~Table() {
        context->UnloadActiveScene();
        context.reset();
        fs::remove_all(data);
    }
    bool Press(const std::string& path) {
        for (int frame = 0; frame < 400; ++frame) {
            if (screen.IsClickable(path)) {
                screen.Click(path);
                return true;
            }
            runner.RunFrame();
        }
        return false;
    }
    bool NewGame() {
        context->Service<Engine::SceneManager>()->LoadScene("boot");
        for (const char* path : {"Screens/Home/Slots/Slot1", "Screens/Home/NewGame",
                                 "Screens/Scenario/Lake", "Screens/Difficulty/SURVIVOR"}) {
            if (!Press(path)) {
                return false;
            }
        }
        // Set up ends when the first story line of the game can be read.
        return Press("Screens/Gear/Start") && Press("Overlays/CutScene/Panel/Continue");
    }

    fs::path data;
    std::unique_ptr<Engine::Context> context;
    Engine::HeadlessRunner runner;
    Engine::SimScreen screen;
};

void NewGameSetUp(benchmark::State& state) {
    std::uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto table = std::make_unique<Table>(seed++);
        state.ResumeTiming();
        if (!table->NewGame()) {
            state.SkipWithError("the main menu never started the game");
            break;
        }
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(NewGameSetUp)->Unit(benchmark::kMillisecond);

// The survivor stays where the game starts and the clock runs until the day count moves on.
void IdleGameDay(benchmark::State& state) {
    std::uint32_t seed = 100;
    for (auto _ : state) {
        state.PauseTiming();
        auto table = std::make_unique<Table>(seed++);
        const bool started = table->NewGame();
        table->runner.RunSeconds(1);
        const int day = table->screen.Number("Screens/Hud/Time", -1);
        const std::string status = table->screen.Label("Screens/Hud/Status");
        state.ResumeTiming();
        int frames = 0;
        while (started && table->screen.Label("Screens/Hud/Status") == status && frames < 200000) {
            table->runner.RunFrame();
            ++frames;
        }
        state.PauseTiming();
        if (!started || frames >= 200000) {
            state.SkipWithError("no game day went by");
            break;
        }
        state.counters["frames"] = frames;
        benchmark::DoNotOptimize(day);
        table.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(IdleGameDay)->Unit(benchmark::kMillisecond);

void WholeGamesOnOneCore(benchmark::State& state) {
    const Engine::SimGame game(MakeContext, TARNWICK_CONTENT_DIR);
    std::uint32_t seed = 1;
    int games = 0;
    for (auto _ : state) {
        Engine::SimGameSpec spec;
        spec.scenario = Engine::SimGame::Scenarios()[seed % 4];
        spec.difficulty = Engine::SimGame::Difficulties()[seed % 3];
        spec.seed = seed++;
        benchmark::DoNotOptimize(game.Play(spec, WorkDir() / "whole"));
        ++games;
    }
    state.counters["games/s"] = benchmark::Counter(games, benchmark::Counter::kIsRate);
}
BENCHMARK(WholeGamesOnOneCore)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
