#include "core/DayBeginsHandler.h"

#include "engine/SceneObject.h"

namespace TarnwickGame {

void DayBeginsHandler::Reflect(Engine::TypeInfo<DayBeginsHandler>& type) {
    type.Field("hideNightBackgroundGO", &DayBeginsHandler::hideNightBackgroundGO);
    type.Listens("DayBegins");
}

void DayBeginsHandler::Awake() {
    if (!hideNightBackgroundGO) {
        LogMissing("hideNightBackgroundGO");
    }
}

void DayBeginsHandler::OnEnable() {
    Listen("DayBegins", &DayBeginsHandler::OnDayBegins);
}

void DayBeginsHandler::OnDisable() {
    StopListening("DayBegins", &DayBeginsHandler::OnDayBegins);
}

void DayBeginsHandler::OnDayBegins() {
    if (hideNightBackgroundGO) {
        hideNightBackgroundGO->SetActive(false);
    }
}

}  // namespace TarnwickGame
