/*
 * Runs a component's lifecycle steps and keeps the flags that decide which of them may still
 * happen. Awake, OnEnable and OnDisable go through scene.Guard, whether the scene starts them or
 * SetEnabled does. A change to any flag that steps_ is built from is followed by ReviewStep, and
 * the object's count of frame work is adjusted where the change affects it. Name, Ctx and the
 * service getters go through object_, which is null during construction, so a constructor must not
 * use them.
 */
#include "engine/Component.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/Context.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/TypeInfo.h"

namespace Engine {

Component::~Component() = default;

const std::string& Component::Name() const {
    return object_->Name();
}

Context& Component::Ctx() const {
    return object_->Ctx();
}

EventBus& Component::Bus() const {
    return Ctx().Bus();
}
Log& Component::Logger() const {
    return Ctx().Logger();
}
Random& Component::Rng() const {
    return Ctx().Rng();
}
const Time& Component::Clock() const {
    return Ctx().Clock();
}
Routines& Component::Routine() const {
    return Ctx().Routine();
}

void Component::WantFrameAt(double realSeconds) const {
    Ctx().Wake().At(realSeconds);
}

void Component::WantNextFrame() const {
    Ctx().Wake().NextFrame();
}

void Component::Update() {
    SetFrameStep(false);
}

// The object's count moves only for a started component. One that switches its step off earlier,
// say in Awake, still counts until MarkStarted takes it out, so the -1 is applied once and not
// twice.
void Component::SetFrameStep(bool on) {
    if (updates_ == on) {
        return;
    }
    updates_ = on;
    ReviewStep();
    // Before its first Start a component is in the order anyway (see HasFrameWork).
    if (!started_) {
        return;
    }
    object_->AddFrameWork(on ? 1 : -1);
    if (on) {
        object_->GetScene().MarkOrderStale();
    } else {
        object_->GetScene().NoteStepEnded();
    }
}

void Component::MarkStarted() {
    started_ = true;
    ReviewStep();
    if (!updates_) {
        object_->AddFrameWork(-1);
        object_->GetScene().NoteStepEnded();
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    ReviewStep();
    Scene& scene = object_->GetScene();
    scene.MarkLayoutChanged();
    if (!scene.IsLive() || !object_->ActiveInHierarchy() || destroyed_) {
        return;
    }
    // enabledCalled_ keeps the two hooks paired: a component whose OnEnable was withheld as
    // misconfigured gets no OnDisable either.
    if (enabled && !enabledCalled_) {
        RunOnEnable(scene);
    } else if (!enabled && enabledCalled_) {
        RunOnDisable(scene);
    }
}

// The class's own name, as scene files name registered types: "BodyHeatModifier".
static std::string ClassName(const Component& component) {
    // Through a reference to a polymorphic class, typeid yields the derived type and not
    // Component.
    const char* mangled = typeid(component).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // For "Game::BodyHeatModifier" the last "::" is at 4, so substr(6) leaves "BodyHeatModifier".
    const auto scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void Component::RunAwake(Scene& scene) {
    awoken_ = true;
    if (reflection_ && reflection_->selfOf) {
        const auto unset = reflection_->UnsetRequiredFields(reflection_->selfOf(this));
        if (!unset.empty()) {
            misconfigured_ = true;
            ReviewStep();
            const std::string type = ClassName(*this);
            // Each unset field gets its own log line, then Awake is skipped; misconfigured_ makes
            // RunOnEnable return early later on.
            for (const FieldInfo* field : unset) {
                Logger().Error(fmt::format("{} is missing its setting \"{}\"", type, field->name),
                               object_);
            }
            return;
        }
    }
    scene.Guard(*this, "Awake", [this] { Awake(); });
}

void Component::RunOnEnable(Scene& scene) {
    if (misconfigured_) {
        return;
    }
    // Set before the hook runs, so an OnEnable that calls SetEnabled(false) still gets its
    // OnDisable.
    enabledCalled_ = true;
    if (reflection_ && !reflection_->listeners.empty()) {
        scene.Guard(*this, "OnEnable", [this] { SubscribeDeclared(true); });
    }
    scene.Guard(*this, "OnEnable", [this] { OnEnable(); });
}

void Component::RunOnDisable(Scene& scene) {
    enabledCalled_ = false;
    scene.Guard(*this, "OnDisable", [this] { OnDisable(); });
    // Guarded apart from OnDisable, so that an exception there does not leave the declared
    // listeners subscribed.
    if (reflection_ && !reflection_->listeners.empty()) {
        scene.Guard(*this, "OnDisable", [this] { SubscribeDeclared(false); });
    }
}

void Component::SubscribeDeclared(bool subscribe) {
    // Resizing to the same length keeps the stored names, so unsubscribing is handed the name each
    // listener subscribed under even if the field has changed since.
    listenedNames_.resize(reflection_->listeners.size());
    for (std::size_t i = 0; i < reflection_->listeners.size(); ++i) {
        reflection_->listeners[i].apply(*this, Bus(), subscribe, listenedNames_[i]);
    }
}

void Component::LogMissing(std::string_view setting) const {
    Logger().Error(fmt::format("{} is missing {}", object_->Name(), setting), object_);
}

Routines::Handle Component::After(double realSeconds, std::function<void()> call, int group) {
    return Routine().After(realSeconds, std::move(call), this, group);
}

Routines::Handle Component::NextFrame(std::function<void()> call, int group) {
    return Routine().NextFrame(std::move(call), this, group);
}

}  // namespace Engine
