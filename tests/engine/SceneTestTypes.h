/*
 * Describes component types to the engine through static Reflect methods, whose string keys are
 * the names that scene files use for fields and bound methods. RegisterTestTypes enters the types
 * in a registry, and LoaderFixture does that for its own context on construction, so a test only
 * calls Text or File and looks at the loaded scene. Probe's bound methods leave its reflected
 * fields alone and append a line to calls, so that the order and arguments of bindings can be
 * compared as text.
 */
#pragma once
// Component types that the scene loader tests and the scene-file fuzz program register: one of
// each field kind, a marker type for references of the wrong type, and raisers and listeners for
// the content check.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/SceneLoader.h"

namespace SceneTests {

class Marker : public Engine::Component {
public:
    int value = 0;
    static void Reflect(Engine::TypeInfo<Marker>& type) { type.Field("value", &Marker::value); }
};

enum class Mode { Calm = 0, Storm = 1, Fog = 2 };
// An entry's place is the number of its enum value: Storm = 1 is the second name. A value added to
// Mode needs its name at the matching place. The argument only picks the overload.
constexpr auto EnumNames(Mode) {
    return std::array{"Calm", "Storm", "Fog"};
}

class Probe;

struct Needed {
    Probe* gear = nullptr;
    int amount = 1;
    // Keys are written out in the order registered here: a main with only amount set, to 9,
    // becomes {"gear":null,"amount":9}.
    static void Reflect(Engine::TypeInfo<Needed>& type) {
        type.Field("gear", &Needed::gear);
        type.Field("amount", &Needed::amount);
    }
};

class Probe : public Engine::Component {
public:
    // The defaults of count and rate are not 0, so a field that a scene leaves out can be told
    // from one it sets to 0.
    int count = 7;
    float rate = 1.5f;
    bool flag = false;
    std::string label = "default";
    Engine::Color tint;
    Engine::SpriteRef picture;
    Engine::SoundRef clip;
    Mode mode = Mode::Calm;
    Engine::SceneObject* other = nullptr;
    Probe* peer = nullptr;
    Marker* marker = nullptr;
    std::vector<int> numbers{1, 2};
    // There are three places however few the scene lists: [null, "B"] leaves the third one null.
    std::array<Probe*, 3> slots{};
    std::vector<Needed> needs;
    Needed main;
    Engine::Binding onClick;
    std::vector<Engine::Binding> onPress;

    // What the bound methods received.
    std::vector<std::string> calls;

    void Press() { calls.push_back("Press"); }
    void SetCount(int v) { calls.push_back("SetCount " + std::to_string(v)); }
    // std::to_string prints six decimals, so an argument of 0.25 is recorded as "SetRate
    // 0.250000".
    void SetRate(float v) { calls.push_back("SetRate " + std::to_string(v)); }
    void SetFlag(bool v) { calls.push_back(v ? "SetFlag true" : "SetFlag false"); }
    void SetLabel(const std::string& v) { calls.push_back("SetLabel " + v); }
    void SetOther(Engine::SceneObject* o) { calls.push_back("SetOther " + (o ? o->Path() : "-")); }
    // Null is recorded as -1, which keeps it apart from a marker left at its default value of 0.
    void SetMarker(Marker* m) { calls.push_back("SetMarker " + std::to_string(m ? m->value : -1)); }

    static void Reflect(Engine::TypeInfo<Probe>& type) {
        type.Field("count", &Probe::count);
        type.Field("rate", &Probe::rate);
        type.Field("flag", &Probe::flag);
        type.Field("label", &Probe::label);
        type.Field("tint", &Probe::tint);
        type.Field("picture", &Probe::picture);
        type.Field("clip", &Probe::clip);
        type.Field("mode", &Probe::mode);
        type.Field("other", &Probe::other);
        type.Field("peer", &Probe::peer);
        type.Field("marker", &Probe::marker);
        type.Field("numbers", &Probe::numbers);
        type.Field("slots", &Probe::slots);
        type.Field("needs", &Probe::needs);
        type.Field("main", &Probe::main);
        type.Field("onClick", &Probe::onClick);
        type.Field("onPress", &Probe::onPress);
        // A binding names these by type and method, such as "Probe.SetOther", and the type of the
        // single parameter decides what its "arg" has to be; Press takes none.
        type.Method("Press", &Probe::Press);
        type.Method("SetCount", &Probe::SetCount);
        type.Method("SetRate", &Probe::SetRate);
        type.Method("SetFlag", &Probe::SetFlag);
        type.Method("SetLabel", &Probe::SetLabel);
        type.Method("SetOther", &Probe::SetOther);
        type.Method("SetMarker", &Probe::SetMarker);
    }
};

// Raises "ProbeRang" (listener required) and "ProbeMaybe" (optional) on enable; raises the
// name in its eventName setting while announce is set.
class Bell : public Engine::Component {
public:
    std::string eventName = "eventNameHere";
    bool announce = false;
    static void Reflect(Engine::TypeInfo<Bell>& type) {
        type.Field("eventName", &Bell::eventName);
        type.Field("announce", &Bell::announce);
        type.Raises("ProbeRang");
        type.Raises("ProbeMaybe", Engine::RaiseMode::ListenerOptional);
        // Both strings are field keys registered above: eventName holds the name of the event,
        // announce the switch.
        type.RaisesNamedBy("eventName", Engine::RaiseMode::ListenerRequired, "announce");
    }
};

// Raises "HornBlown" (listener required), which no test type answers.
class Horn : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<Horn>& type) { type.Raises("HornBlown"); }
};

// Answers "ProbeRang" and whatever its eventToListen names; counts what it heard.
class Ear : public Engine::Component {
public:
    std::string eventToListen = "";
    int heard = 0;
    static void Reflect(Engine::TypeInfo<Ear>& type) {
        type.Field("eventToListen", &Ear::eventToListen);
        type.Listens("ProbeRang");
        type.ListensNamedBy("eventToListen");
    }
    // Subscribes to "ProbeRang" alone, so heard counts that event; eventToListen is only declared
    // in Reflect.
    void OnEnable() override { Listen("ProbeRang", &Ear::OnRang); }
    void OnDisable() override { StopListening("ProbeRang", &Ear::OnRang); }
    void OnRang() { ++heard; }
};

// Meant to run once per registry, as a name registered twice throws. LoaderFixture has already
// done it for its context.
inline void RegisterTestTypes(Engine::TypeRegistry& registry) {
    registry.Register<Marker>("Marker");
    registry.Register<Probe>("Probe");
    registry.Register<Bell>("Bell");
    registry.Register<Ear>("Ear");
    registry.Register<Horn>("Horn");
}

// A quiet context with the test types, and the loader over the test content folder.
struct LoaderFixture {
    LoaderFixture() {
        context.Logger().SetEchoToStandardError(false);
        context.SetFixedSeed(1);
        RegisterTestTypes(context.Types());
    }
    // Each call makes a fresh loader, but all scenes of one fixture are loaded into the same
    // context and use the same type information.
    Engine::LoadedScene Text(const std::string& text, const std::string& file = "scenes/t.jsonc") {
        Engine::SceneLoader loader(context, ContentDir());
        return loader.LoadText(text, file);
    }
    Engine::LoadedScene File(const std::string& file) {
        Engine::SceneLoader loader(context, ContentDir());
        return loader.Load(file);
    }
    static std::string ContentDir() { return std::string(TARNWICK_TEST_DATA) + "/scenes"; }

    Engine::Context context;
};

}  // namespace SceneTests
