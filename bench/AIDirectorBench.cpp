// The director's rolls sit on per-hour and per-action paths (traps every hour, each strike of a
// hunt), so their cost matters to a month simulated in a second.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/GameDifficulty.h"
#include "core/MultipleRemaining.h"
#include "engine/Context.h"
#include "engine/Scene.h"
#include "wildlife/AIDirector.h"

namespace {

using namespace TarnwickGame;

// Sets up one AIDirector in a bare scene, wired by hand to a difficulty and six counters, so that
// its rolls can be called directly with no content loaded. Every benchmark builds its own before
// the timed loop, so counter changes made by one cannot reach another, though they do carry over
// between iterations of the same one.
struct DirectorScene {
    DirectorScene() {
        context.Logger().SetEchoToStandardError(false);
        context.SetFixedSeed(3);
        auto owned = std::make_unique<Engine::Scene>(context, "bench");
        Engine::Scene& scene = *owned;
        // The maximum of 1000 lies well above the starting counts used here, 0 to 60.
        auto counter = [&](const char* name, int count) {
            auto* c = scene.CreateObject(name)->AddComponent<MultipleRemaining>();
            c->remainingMax = 1000;
            c->remainingCount = count;
            return c;
        };
        auto* difficulty = scene.CreateObject("Difficulty")->AddComponent<GameDifficulty>();
        difficulty->SetCurrentDifficulty(GameDifficulty::DIFFICULTY_LEVEL_EXTREME);
        director = scene.CreateObject("AIDirector")->AddComponent<AIDirector>();
        director->gameDifficulty = difficulty;
        director->milesTraveled = counter("Miles Traveled", 40);
        director->milesFromSafety = counter("Miles From Safety", 60);
        director->milesToNextGreatLocation = counter("Miles To Great Location", 0);
        director->hoursMustPassBeforeTrapCanTrigger = counter("Trap Hours", 0);
        director->daysSurvived = counter("Days", 12);
        director->SHTFmodifier = counter("SHTF", 8);
        // Moving the pointer hands ownership to the context but leaves the scene at the same
        // address, so the director and the counters it points to stay valid.
        context.SetActiveScene(std::move(owned));
    }
    Engine::Context context;
    AIDirector* director = nullptr;
};

void BM_RollHuntingDice(benchmark::State& state) {
    DirectorScene s;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.director->RollHuntingDice(50));
    }
}
BENCHMARK(BM_RollHuntingDice);

void BM_ResetTrapHoursMustPass(benchmark::State& state) {
    DirectorScene s;
    for (auto _ : state) {
        s.director->ResetTrapHoursMustPass();
    }
}
BENCHMARK(BM_ResetTrapHoursMustPass);

void BM_FireAttemptFailsAndIsRetried(benchmark::State& state) {
    DirectorScene s;
    for (auto _ : state) {
        // Both rolls go through DoNotOptimize because their results are otherwise unused. The
        // reset ends each pass, so that increases do not pile up over the iterations.
        benchmark::DoNotOptimize(s.director->RollD100SmallIsGood());
        s.director->IncreaseSHTF();
        benchmark::DoNotOptimize(s.director->RollD100ForBreakingItemSmallBad());
        s.director->ResetSHTF();
    }
}
BENCHMARK(BM_FireAttemptFailsAndIsRetried);

}  // namespace

BENCHMARK_MAIN();
