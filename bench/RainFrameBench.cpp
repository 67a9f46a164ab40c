// CPU time of one frame of the survival scene while it rains, with the rain particles on and off
// (argument 1 and 0): headless, and drawn with the software renderer onto an offscreen surface
// at the window's size, as FrameStep measures a dry frame.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchGame.h"
#include "core/MultipleRemaining.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiLayout.h"
#include "presentation/ToggleRainParticles.h"

namespace {

class RainyGame : public BenchGame {
public:
    RainyGame() : BenchGame("tarnwick-bench-rain", 7) {}

    // In play, raining for hours, the particles as asked; the shower is under way.
    std::string StartInTheRain(bool particles) {
        if (std::string problem = Start(); !problem.empty()) {
            return problem;
        }
        Engine::Scene& scene = *context->ActiveScene();
        auto* setting = scene.FindFirst<TarnwickGame::ToggleRainParticles>();
        Engine::SceneObject* rain = scene.Find("Gear/Stats/Rain");
        if (!setting || !rain) {
            return "the survival scene has no rain or no rain particles switch";
        }
        if (setting->ParticlesWanted() != particles) {
            setting->ToggleSetting();
        }
        rain->GetComponent<TarnwickGame::MultipleRemaining>()->SetRemainingCountTo(600);
        for (int frame = 0; frame < 60; ++frame) {
            Frame();
        }
        return {};
    }
};

void RainFrameHeadless(benchmark::State& state) {
    RainyGame game;
    if (const std::string problem = game.StartInTheRain(state.range(0) != 0); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    for (auto _ : state) {
        game.Frame();
        Engine::UiLayout::Apply(*game.context);
    }
}
BENCHMARK(RainFrameHeadless)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void RainFrameDrawn(benchmark::State& state) {
    RainyGame game;
    if (const std::string problem = game.StartInTheRain(state.range(0) != 0); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    std::string problem;
    const auto app = game.OpenOffscreen(540, 960, problem);
    if (!app) {
        state.SkipWithError(problem.c_str());
        return;
    }
    for (auto _ : state) {
        game.Frame();
        app->DrawOffscreen();
    }
}
BENCHMARK(RainFrameDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
