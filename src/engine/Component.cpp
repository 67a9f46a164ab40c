#include "engine/Component.h"

#include <fmt/format.h>

#include "engine/Context.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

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

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    Scene& scene = object_->GetScene();
    if (!scene.IsLive() || !object_->ActiveInHierarchy() || destroyed_) {
        return;
    }
    if (enabled && !enabledCalled_) {
        enabledCalled_ = true;
        scene.Guard(*this, "OnEnable", [this] { OnEnable(); });
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        scene.Guard(*this, "OnDisable", [this] { OnDisable(); });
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
