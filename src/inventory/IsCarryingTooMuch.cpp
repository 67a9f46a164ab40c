/*
 * Switches the notAvailableContainer scene object on or off to match the blocked flag, and only
 * logs when that object was never assigned.
 */
#include "inventory/IsCarryingTooMuch.h"

#include "engine/SceneObject.h"

namespace TarnwickGame {

void IsCarryingTooMuch::Reflect(Engine::TypeInfo<IsCarryingTooMuch>& type) {
    type.Field("actionContainer", &IsCarryingTooMuch::actionContainer);
    type.Field("notAvailableContainer", &IsCarryingTooMuch::notAvailableContainer);
}

void IsCarryingTooMuch::SetBlocked(bool blocked) {
    if (notAvailableContainer) {
        notAvailableContainer->SetActive(blocked);
    } else {
        LogMissing("notAvailableContainer");
    }
}

}  // namespace TarnwickGame
