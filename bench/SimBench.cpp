// Whole games and their parts on the game's own scenes, as the simulator plays them: a new game
// set up from the main menu's buttons, one idle game day of the survival scene, and whole games
// per second on one core.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/AppOptions.h"
#include "backends/headless/HeadlessRunner.h"
#include "sim/ScratchFolder.h"
#include "sim/SimGame.h"
#include "sim/SimScreen.h"
#include "sim/SimSession.h"

namespace {

namespace fs = std::filesystem;

// The game's content folder, or another one named by TARNWICK_BENCH_CONTENT (a snapshot of a
// known version, so that figures compare while the content is being edited).
const std::string& ContentDir() {
    static const std::string dir = [] {
        const char* chosen = std::getenv("TARNWICK_BENCH_CONTENT");
        return std::string(chosen && *chosen ? chosen : TARNWICK_CONTENT_DIR);
    }();
    return dir;
}

fs::path WorkDir() {
    static const fs::path dir = [] {
        fs::path d = TarnwickSim::ScratchFolder() / "tarnwick-bench-sim";
        fs::remove_all(d);
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

std::unique_ptr<Engine::Context> MakeContext(std::uint32_t seed, const fs::path& dataDir) {
    Tarnwick::AppOptions options;
    options.dataDir = dataDir.string();
    options.contentDir = ContentDir();
    options.quiet = true;
    options.throwawayData = true;
    options.seed = seed;
    return Tarnwick::MakeGameContext(options);
}

// A game of its own data folder, set up and played by hand, for the parts that are timed alone.
struct Table {
    explicit Table(std::uint32_t seed)
        : data(WorkDir() / ("table-" + std::to_string(seed))),
          session(
              (fs::remove_all(data), fs::create_directories(data),
               std::make_unique<TarnwickSim::SimSession>(MakeContext, seed, data, ContentDir()))) {}
    ~Table() {
        session.reset();
        fs::remove_all(data);
    }
    bool NewGame() {
        try {
            session->NewGame(1001, 20);
            return true;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return false;
        }
    }

    fs::path data;
    std::unique_ptr<TarnwickSim::SimSession> session;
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

// The survivor stays where the game starts and the clock runs until the day count moves on, in
// frames of the given length: as long as the idle game allows, and the usual 1/20 s.
void IdleGameDay(benchmark::State& state, double frameSeconds) {
    std::uint32_t seed = 100;
    for (auto _ : state) {
        state.PauseTiming();
        auto table = std::make_unique<Table>(seed++);
        const bool started = table->NewGame();
        Engine::HeadlessRunner& runner = table->session->Runner();
        TarnwickSim::SimScreen& screen = table->session->Screen();
        runner.RunSeconds(1);
        const std::string status = screen.Label("Screens/Hud/Status");
        state.ResumeTiming();
        int frames = 0;
        while (started && screen.Label("Screens/Hud/Status") == status && frames < 200000) {
            runner.RunFrameOf(frameSeconds);
            ++frames;
        }
        state.PauseTiming();
        if (!started || frames >= 200000) {
            state.SkipWithError("no game day went by");
            break;
        }
        state.counters["frames"] = frames;
        table.reset();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(IdleGameDay, longFrames, TarnwickSim::SimGame::IDLE_FRAME_SECONDS)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IdleGameDay, shortFrames, TarnwickSim::SimGame::FRAME_SECONDS)
    ->Unit(benchmark::kMillisecond);

// Whole games of a strategy over every wilderness and level, with the moves and the uses of the
// game's actions (fire, shelter, hunting, crafting ...) a game takes, which is what a game's time
// goes into. Each game's scenes are copied from ones built once (as the simulator plays), or
// built from their descriptions for every game.
void WholeGamesOnOneCore(benchmark::State& state, const char* strategy, bool copiedScenes) {
    TarnwickSim::SimGame game(MakeContext, ContentDir());
    game.SetPrototypes(copiedScenes);
    std::uint32_t seed = 1;
    int games = 0;
    long moves = 0;
    long actions = 0;
    for (auto _ : state) {
        TarnwickSim::SimGamePlan plan;
        plan.scenario = TarnwickSim::SimGame::Scenarios()[seed % 4];
        plan.difficulty = TarnwickSim::SimGame::Difficulties()[seed % 3];
        plan.seed = seed++;
        plan.strategy = strategy;
        const TarnwickSim::SimGameResult result = game.Play(plan, WorkDir() / "whole");
        moves += result.moves;
        for (const auto& entry : result.actions) {
            actions += entry.second;
        }
        benchmark::DoNotOptimize(result);
        ++games;
    }
    state.counters["games/s"] = benchmark::Counter(games, benchmark::Counter::kIsRate);
    state.counters["moves/game"] = games ? static_cast<double>(moves) / games : 0;
    state.counters["actions/game"] = games ? static_cast<double>(actions) / games : 0;
}
BENCHMARK_CAPTURE(WholeGamesOnOneCore, careful, "careful", true)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);
BENCHMARK_CAPTURE(WholeGamesOnOneCore, carefulBuiltScenes, "careful", false)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);
BENCHMARK_CAPTURE(WholeGamesOnOneCore, reckless, "reckless", true)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
