/*
 * At nightfall, one unit of itemToLose may be used up and, where itemToGain is linked, turned into
 * one unit of that. The checks run from stock to day to chance, so no random number is drawn on a
 * night that cannot count.
 */
#include "survival/BreakOnRandomNight.h"

#include <string>

#include "actions/GenericActionHandler.h"
#include "engine/Random.h"

namespace TarnwickGame {

void BreakOnRandomNight::Reflect(Engine::TypeInfo<BreakOnRandomNight>& type) {
    type.Field("actionHandler", &BreakOnRandomNight::actionHandler).Required();
    type.Field("daysSurvived", &BreakOnRandomNight::daysSurvived).Required();
    type.Field("itemToLose", &BreakOnRandomNight::itemToLose).Required();
    type.Field("itemToGain", &BreakOnRandomNight::itemToGain);
    type.Field("breakOnDay", &BreakOnRandomNight::breakOnDay);
    type.Field("chanceOfBreaking", &BreakOnRandomNight::chanceOfBreaking);
    type.Listens("NightBegins", &BreakOnRandomNight::OnNightBegins);
}

void BreakOnRandomNight::OnNightBegins() {
    if (!itemToLose || !daysSurvived || itemToLose->GetRemainingCount() <= 0) {
        return;
    }
    if (daysSurvived->GetRemainingCount() < breakOnDay) {
        return;
    }
    // With a chance of 75, draws 0 to 74 go on and 75 to 99 stop here.
    if (Rng().Range(0, 100) >= chanceOfBreaking) {
        return;
    }
    // Without a handler the loss still happens, only unannounced.
    if (actionHandler) {
        static const std::string notice = BATTERIES_DEAD_NOTICE;
        actionHandler->ShowNotification(notice);
    }
    itemToLose->ReduceRemainingCountBy(1);
    if (itemToGain) {
        itemToGain->IncreaseRemainingCountBy(1);
    }
}

}  // namespace TarnwickGame
