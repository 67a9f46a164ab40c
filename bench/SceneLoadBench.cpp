// Time to load a scene file: a generated scene of 3,000 objects with 2 to 3 components each, one
// parent with thousands of children (the time must grow with their number, not its square), and
// the real survival scene, read from disk and as read before in the same process.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/RegisterGame.h"
#include "engine/Engine.h"
#include "engine/SceneFileCache.h"
#include "engine/SceneLoader.h"

namespace {

// Components shaped like the game's: a counter, a label, a modifier pointing at a counter.
struct BenchCounter : Engine::Component {
    int remainingCount = 0;
    int remainingMax = 10;
    std::string itemName;
    // The generated text never sets this field or remainingMax, so both keep their defaults.
    bool gearTab = false;
    // The strings are the keys GenerateScene writes, so renaming one means changing both places.
    static void Reflect(Engine::TypeInfo<BenchCounter>& t) {
        t.Field("remainingCount", &BenchCounter::remainingCount);
        t.Field("remainingMax", &BenchCounter::remainingMax);
        t.Field("itemName", &BenchCounter::itemName);
        t.Field("gearTab", &BenchCounter::gearTab);
    }
};
struct BenchLabel : Engine::Component {
    std::string text;
    Engine::Color color;
    float fontSize = 40;
    static void Reflect(Engine::TypeInfo<BenchLabel>& t) {
        t.Field("text", &BenchLabel::text);
        t.Field("color", &BenchLabel::color);
        t.Field("fontSize", &BenchLabel::fontSize);
    }
};
struct BenchModifier : Engine::Component {
    // Written in the scene as a path such as "Group 0/Item 0", which the loader has to turn into a
    // pointer to that object's counter.
    BenchCounter* target = nullptr;
    std::vector<int> steps;
    static void Reflect(Engine::TypeInfo<BenchModifier>& t) {
        t.Field("target", &BenchModifier::target);
        t.Field("steps", &BenchModifier::steps);
    }
};

// Each item gets a counter and a label, and every odd one a modifier too. With 30 groups of 100
// that makes 3,000 items and 7,500 components.
std::string GenerateScene(int groups, int perGroup) {
    std::string text = "// generated\n{ \"scene\": \"generated\", \"objects\": [\n";
    for (int g = 0; g < groups; ++g) {
        text += fmt::format("{{ \"name\": \"Group {}\", \"children\": [\n", g);
        for (int i = 0; i < perGroup; ++i) {
            // Doubled braces are fmt's escape for a literal brace; the pieces appended without fmt
            // below use single ones.
            text += fmt::format(
                "  {{ \"name\": \"Item {}\", \"tags\": [\"item\"], \"components\": [\n"
                "    {{ \"type\": \"BenchCounter\", \"remainingCount\": {}, \"itemName\": \"物品 "
                "{}\" }},\n"
                "    {{ \"type\": \"BenchLabel\", \"text\": \"标签 {}\", \"color\": \"#20408080\" "
                "}}",
                i, i % 7, i, i);
            // An odd item targets the even one just before it, so item 1 points at item 0 and the
            // index never goes below zero. The path starts with the group because item names
            // repeat in every group.
            if (i % 2 == 1) {
                text += fmt::format(
                    ",\n    {{ \"type\": \"BenchModifier\", \"target\": \"Group {}/Item {}\", "
                    "\"steps\": [1, 2, 3] }}",
                    g, i - 1);
            }
            text += " ] }";
            // JSON allows no comma after the last element: with 100 items, item 98 gets one and
            // item 99 does not.
            text += i + 1 < perGroup ? ",\n" : "\n";
        }
        text += g + 1 < groups ? "] },\n" : "] }\n";
    }
    text += "] }\n";
    return text;
}

void LoadGeneratedScene(benchmark::State& state) {
    Engine::Context context;
    context.Logger().SetEchoToStandardError(false);
    // The registered names must match the "type" strings in the generated text. Once is enough, as
    // all iterations share this context.
    context.Types().Register<BenchCounter>("BenchCounter");
    context.Types().Register<BenchLabel>("BenchLabel");
    context.Types().Register<BenchModifier>("BenchModifier");
    const std::string text = GenerateScene(30, 100);
    for (auto _ : state) {
        Engine::SceneLoader loader(context, TARNWICK_CONTENT_DIR);
        // The loaded scene is local to the loop body, so the time measured includes destroying it.
        Engine::LoadedScene loaded = loader.LoadText(text, "scenes/generated.jsonc");
        if (!loaded.Ok()) {
            state.SkipWithError(Engine::Describe(loaded.errors).c_str());
            break;
        }
        benchmark::DoNotOptimize(loaded.scene.get());
    }
    // 30 groups plus 30 x 100 items. The number is written by hand and must follow the arguments
    // given to GenerateScene.
    state.counters["objects"] = 3030;
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(LoadGeneratedScene)->Unit(benchmark::kMillisecond);

// One parent whose children are read one by one, each checked against its siblings' names.
void LoadSiblings(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    std::string text =
        "{ \"scene\": \"siblings\", \"objects\": [ { \"name\": \"Parent\", \"children\": [\n";
    for (int i = 0; i < count; ++i) {
        text += fmt::format("{{ \"name\": \"Child {}\" }}{}\n", i, i + 1 < count ? "," : "");
    }
    text += "] } ] }\n";
    Engine::Context context;
    context.Logger().SetEchoToStandardError(false);
    for (auto _ : state) {
        Engine::SceneLoader loader(context, TARNWICK_CONTENT_DIR);
        Engine::LoadedScene loaded = loader.LoadText(text, "scenes/siblings.jsonc");
        if (!loaded.Ok()) {
            state.SkipWithError(Engine::Describe(loaded.errors).c_str());
            break;
        }
        benchmark::DoNotOptimize(loaded.scene.get());
    }
    // These flags multiply the count by the iterations, divide by the time and invert the result,
    // giving seconds per child: 8 ms for 8,000 children shows as 1 us.
    state.counters["per child"] = benchmark::Counter(
        static_cast<double>(count),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Each size is eight times the last, so linear loading keeps the time per child about level, while
// quadratic loading would raise it about eightfold per step.
BENCHMARK(LoadSiblings)->Arg(1000)->Arg(8000)->Arg(64000)->Unit(benchmark::kMillisecond);

void LoadSurvivalScene(benchmark::State& state, bool fromDisk) {
    const std::string file = Engine::SceneLoader::FileOfScene("survival");
    if (!std::filesystem::exists(std::filesystem::path(TARNWICK_CONTENT_DIR) / file)) {
        state.SkipWithError("the content has no survival scene yet");
        return;
    }
    Engine::Context context;
    context.Logger().SetEchoToStandardError(false);
    TarnwickGame::RegisterAllTypes(context.Types());
    for (auto _ : state) {
        // Without clearing on every pass, only the first could need the file itself. The clearing
        // is part of the measured time.
        if (fromDisk) {
            Engine::SceneFileCache::Clear();
        }
        Engine::SceneLoader loader(context, TARNWICK_CONTENT_DIR);
        Engine::LoadedScene loaded = loader.Load(file);
        benchmark::DoNotOptimize(loaded.scene.get());
    }
}
BENCHMARK_CAPTURE(LoadSurvivalScene, fromDisk, true)->Unit(benchmark::kMillisecond);
// Leaves the cache alone, so a file kept by an earlier load, even one from the benchmark above,
// can be used again.
BENCHMARK_CAPTURE(LoadSurvivalScene, readBefore, false)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
