#include "core/NightBeginsHandler.h"

#include "engine/SceneObject.h"

namespace TarnwickGame {

void NightBeginsHandler::Reflect(Engine::TypeInfo<NightBeginsHandler>& type) {
    type.Field("showNightBackgroundGO", &NightBeginsHandler::showNightBackgroundGO);
    type.Listens("NightBegins");
}

void NightBeginsHandler::Awake() {
    if (!showNightBackgroundGO) {
        LogMissing("showNightBackgroundGO");
    }
}

void NightBeginsHandler::OnEnable() {
    Listen("NightBegins", &NightBeginsHandler::OnNightBegins);
}

void NightBeginsHandler::OnDisable() {
    StopListening("NightBegins", &NightBeginsHandler::OnNightBegins);
}

void NightBeginsHandler::OnNightBegins() {
    if (showNightBackgroundGO) {
        showNightBackgroundGO->SetActive(true);
    }
}

}  // namespace TarnwickGame
