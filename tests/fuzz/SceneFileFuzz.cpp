// Scene files come from modders and from disk: no input may crash the loader. Each input is
// loaded as a scene with component types that hold every field kind; templates and includes it
// names are read from the test data folder. Loaded trees are copied too, to reach the remapping.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/SceneLoader.h"

#ifndef TARNWICK_TEST_DATA
#define TARNWICK_TEST_DATA "tests/data"
#endif

namespace {

class Marker : public Engine::Component {
public:
    int value = 0;
    static void Reflect(Engine::TypeInfo<Marker>& type) { type.Field("value", &Marker::value); }
    void Poke(Marker* other) { value += other ? 1 : 0; }
};

struct Needed {
    Marker* gear = nullptr;
    int amount = 1;
    static void Reflect(Engine::TypeInfo<Needed>& type) {
        type.Field("gear", &Needed::gear);
        type.Field("amount", &Needed::amount);
    }
};

class Probe : public Engine::Component {
public:
    int count = 0;
    float rate = 0;
    bool flag = false;
    std::string label;
    Engine::Color tint;
    Engine::SpriteRef picture;
    Engine::SoundRef clip;
    Engine::SceneObject* other = nullptr;
    Probe* peer = nullptr;
    Marker* marker = nullptr;
    std::vector<int> numbers;
    std::array<Probe*, 3> slots{};
    std::vector<Needed> needs;
    Needed main;
    Engine::Binding onClick;
    std::vector<Engine::Binding> onPress;

    void Press() {}
    void SetCount(int v) { count = v; }
    void SetRate(float v) { rate = v; }
    void SetFlag(bool v) { flag = v; }
    void SetLabel(const std::string& v) { label = v; }
    void SetOther(Engine::SceneObject* o) { other = o; }
    void SetMarker(Marker* m) { marker = m; }

    static void Reflect(Engine::TypeInfo<Probe>& type) {
        type.Field("count", &Probe::count);
        type.Field("rate", &Probe::rate);
        type.Field("flag", &Probe::flag);
        type.Field("label", &Probe::label);
        type.Field("tint", &Probe::tint);
        type.Field("picture", &Probe::picture);
        type.Field("clip", &Probe::clip);
        type.Field("other", &Probe::other);
        type.Field("peer", &Probe::peer);
        type.Field("marker", &Probe::marker);
        type.Field("numbers", &Probe::numbers);
        type.Field("slots", &Probe::slots);
        type.Field("needs", &Probe::needs);
        type.Field("main", &Probe::main);
        type.Field("onClick", &Probe::onClick);
        type.Field("onPress", &Probe::onPress);
        type.Method("Press", &Probe::Press);
        type.Method("SetCount", &Probe::SetCount);
        type.Method("SetRate", &Probe::SetRate);
        type.Method("SetFlag", &Probe::SetFlag);
        type.Method("SetLabel", &Probe::SetLabel);
        type.Method("SetOther", &Probe::SetOther);
        type.Method("SetMarker", &Probe::SetMarker);
    }
};

Engine::Context& FuzzContext() {
    static Engine::Context* context = [] {
        auto* c = new Engine::Context();
        c->Logger().SetEchoToStandardError(false);
        c->SetFixedSeed(1);
        c->Types().Register<Marker>("Marker");
        c->Types().Register<Probe>("Probe");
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
        for (auto* probe : loaded.scene->FindAll<Probe>()) {
            if (probe->onClick.IsResolved()) {
                probe->onClick.Invoke();
            }
        }
    }
    return 0;
}
