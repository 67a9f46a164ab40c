/*
 * Passes the TrapWasTriggered event on to the vibration handler, a required field and so used
 * without a null check; no trap is referenced directly.
 */
#include "wildlife/TrapTriggeredHandler.h"

#include "engine/SceneObject.h"
#include "presentation/ToggleVibrateSettings.h"

namespace TarnwickGame {

void TrapTriggeredHandler::Reflect(Engine::TypeInfo<TrapTriggeredHandler>& type) {
    type.Field("vibrateHandler", &TrapTriggeredHandler::vibrateHandler)
        .Required()
        .Listens("TrapWasTriggered", &TrapTriggeredHandler::OnTrapWasTriggered);
}

void TrapTriggeredHandler::OnTrapWasTriggered() {
    vibrateHandler->DoVibrate();
}

}  // namespace TarnwickGame
