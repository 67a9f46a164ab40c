/*
 * Copies the number hints switch to the platform's alwaysShowNumberHints flag, from Apply or by
 * the reflected method name. Without a platform service nothing is set.
 */
#include "presentation/ToggleNumberHints.h"

#include "engine/Engine.h"
#include "engine/ui/Platform.h"

namespace TarnwickGame {

void ToggleNumberHints::Reflect(Engine::TypeInfo<ToggleNumberHints>& type) {
    ReflectSwitch(type);
    type.Method("UpdateHints", &ToggleNumberHints::UpdateHints);
}

void ToggleNumberHints::UpdateHints() {
    if (Engine::Platform* platform = Ctx().Service<Engine::Platform>()) {
        platform->alwaysShowNumberHints = HasSettingTurnedOn();
    }
}

}  // namespace TarnwickGame
