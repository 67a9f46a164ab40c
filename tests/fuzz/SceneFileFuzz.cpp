// Scene files come from modders and from disk: no input may crash the loader. Each input is
// loaded as a scene with the loader tests' component types, which hold every field kind; templates
// and includes it names are read from the test data folder. Loaded trees are copied too, to reach
// the remapping.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#ifndef TARNWICK_TEST_DATA
#define TARNWICK_TEST_DATA "tests/data"
#endif

#include "../engine/SceneTestTypes.h"
#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/SceneLoader.h"

namespace {

Engine::Context& FuzzContext() {
    static Engine::Context* context = [] {
        auto* c = new Engine::Context();
        c->Logger().SetEchoToStandardError(false);
        c->SetFixedSeed(1);
        SceneTests::RegisterTestTypes(c->Types());
        return c;
    }();
    return *context;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Engine::Context& context = FuzzContext();
    Engine::SceneLoader loader(context, std::string(TARNWICK_TEST_DATA) + "/scenes");
    Engine::LoadedScene loaded = loader.LoadText(text, "scenes/fuzz.jsonc");
    for (const auto& e : loaded.errors) {
        (void)e.ToString();
    }
    if (loaded.scene && loaded.errors.empty() && loaded.scene->Root().ChildCount() > 0) {
        Engine::SceneObject* first = loaded.scene->Root().Child(0);
        try {
            Engine::Instantiate(*first, nullptr);
        } catch (const std::exception&) {
        }
        for (auto* probe : loaded.scene->FindAll<SceneTests::Probe>()) {
            if (probe->onClick.IsResolved()) {
                probe->onClick.Invoke();
            }
        }
    }
    return 0;
}
