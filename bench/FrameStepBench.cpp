// CPU time of one frame of the survival scene in play, as `tarnwick --new-game` opens it: headless
// (the frame's updates and the layout pass) and drawn (the same plus drawing with the software
// renderer onto an offscreen surface, as a screenshot is taken), at the window's size and at twice
// it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchGame.h"
#include "engine/ui/UiLayout.h"

namespace {

// The frames of the survival scene in play; the folder and seed are this benchmark's own.
class Game : public BenchGame {
public:
    Game() : BenchGame("tarnwick-bench-frame", 7) {}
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
    std::string problem;
    const auto app = game.OpenOffscreen(static_cast<int>(state.range(0)),
                                        static_cast<int>(state.range(1)), problem);
    if (!app) {
        state.SkipWithError(problem.c_str());
        return;
    }
    const int rebuiltBefore = app->LabelRebuilds();
    int frames = 0;
    for (auto _ : state) {
        game.Frame();
        app->DrawOffscreen();
        ++frames;
    }
    // Labels whose text changes (the clock, the bars) are drawn anew; this shows how often.
    state.counters["labels/frame"] =
        frames > 0 ? static_cast<double>(app->LabelRebuilds() - rebuiltBefore) / frames : 0.0;
    ReportErrors(state, game);
}
BENCHMARK(SurvivalFrameDrawn)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
