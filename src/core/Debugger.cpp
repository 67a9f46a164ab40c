/*
 * The context holds one slot for the current Debugger: the first to awake takes it, a later one
 * destroys itself, and the holder empties it on destruction.
 */
#include "core/Debugger.h"

#include "engine/Context.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void Debugger::Reflect(Engine::TypeInfo<Debugger>& type) {
    (void)type;
}

Debugger* Debugger::Instance(Engine::Context& context) {
    return context.Instance<Debugger>();
}

void Debugger::Awake() {
    // A reference to the slot itself, so assigning to it below registers this object.
    Debugger*& instance = Ctx().Instance<Debugger>();
    if (instance && instance != this) {
        Logger().Error("there is now two Debuggers on this scene. there should be only one",
                       &Object());
        Object().Destroy();
        return;
    }
    instance = this;
}

void Debugger::OnDestroy() {
    // The next scene's debugger takes over once this one's scene is gone.
    Debugger*& instance = Ctx().Instance<Debugger>();
    // A rejected duplicate is destroyed too, and must not clear the slot of the one in use.
    if (instance == this) {
        instance = nullptr;
    }
}

}  // namespace TarnwickGame
