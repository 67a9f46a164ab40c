// Scene files come from modders and from disk: no input may crash the loader. Each input is
// loaded as a scene with the test component types (every field kind) and with every game type;
// templates and includes it names are read from the test data folder.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/RegisterGame.h"
#include "engine/Instantiate.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/SceneTestTypes.h"
#include "engine/SceneValue.h"

namespace {

Engine::Context& FuzzContext() {
    static Engine::Context* context = [] {
        auto* c = new Engine::Context();
        c->Logger().SetEchoToStandardError(false);
        c->SetFixedSeed(1);
        SceneTests::RegisterTestTypes(c->Types());
        TarnwickGame::RegisterAllTypes(c->Types());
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
    // A loaded tree must also survive being copied, with its references remapped.
    if (loaded.scene && loaded.errors.empty()) {
        if (loaded.scene->Root().ChildCount() > 0) {
            Engine::SceneObject* first = loaded.scene->Root().Child(0);
            try {
                Engine::Instantiate(*first, nullptr);
            } catch (const std::exception&) {
            }
        }
    }
    return 0;
}
