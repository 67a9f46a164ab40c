/*
 * Subscribes to the NightBegins event and answers it by activating one scene object; nothing here
 * hides that object again when the night is over.
 */
#include "core/NightBeginsHandler.h"

#include "engine/SceneObject.h"

namespace TarnwickGame {

void NightBeginsHandler::Reflect(Engine::TypeInfo<NightBeginsHandler>& type) {
    type.Field("showNightBackgroundGO", &NightBeginsHandler::showNightBackgroundGO).Required();
    type.Listens("NightBegins", &NightBeginsHandler::OnNightBegins);
}

void NightBeginsHandler::OnNightBegins() {
    if (showNightBackgroundGO) {
        showNightBackgroundGO->SetActive(true);
    }
}

}  // namespace TarnwickGame
