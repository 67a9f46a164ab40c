/*
 * Daybreak reaches this handler through the event name bound in Reflect; it only switches the
 * background off, and an unset background is passed over.
 */
#include "core/DayBeginsHandler.h"

#include "engine/SceneObject.h"

namespace TarnwickGame {

void DayBeginsHandler::Reflect(Engine::TypeInfo<DayBeginsHandler>& type) {
    type.Field("hideNightBackgroundGO", &DayBeginsHandler::hideNightBackgroundGO).Required();
    type.Listens("DayBegins", &DayBeginsHandler::OnDayBegins);
}

void DayBeginsHandler::OnDayBegins() {
    if (hideNightBackgroundGO) {
        hideNightBackgroundGO->SetActive(false);
    }
}

}  // namespace TarnwickGame
