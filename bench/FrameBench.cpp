// CPU time of one frame of the widget gallery: the frame's updates, the layout pass and drawing
// with the software renderer offscreen.
#include <benchmark/benchmark.h>

#include "backends/sdl/SdlApp.h"
#include "engine/Context.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/ui/RegisterUi.h"

static void GalleryFrame(benchmark::State& state) {
    Engine::Context context;
    context.Logger().SetEchoToStandardError(false);
    Engine::RegisterUi(context.Types());
    Engine::RegisterAudio(context.Types());
    Engine::SceneLoader loader(context, TARNWICK_CONTENT_DIR);
    auto loaded = loader.Load("scenes/gallery.jsonc");
    if (!loaded.Ok()) {
        state.SkipWithError("the gallery scene does not load");
        return;
    }
    context.SetActiveScene(std::move(loaded.scene));
    context.ActiveScene()->Start();
    Engine::SdlAppOptions options;
    options.contentDir = TARNWICK_CONTENT_DIR;
    Engine::SdlApp app(context, options);
    app.OpenFont();
    app.OpenOffscreen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    double now = 0;
    app.DrawOffscreen();  // pictures and label textures made once, as in play
    for (auto _ : state) {
        now += 1.0 / 60;
        context.Frame(now);
        app.DrawOffscreen();
    }
}
BENCHMARK(GalleryFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
