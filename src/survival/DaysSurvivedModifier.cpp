/*
 * Each new day adds one to the counter on this object and then announces it, using an event id
 * looked up once in Awake.
 */
#include "survival/DaysSurvivedModifier.h"

namespace TarnwickGame {

void DaysSurvivedModifier::Reflect(Engine::TypeInfo<DaysSurvivedModifier>& type) {
    type.Field("daysSurvived", &DaysSurvivedModifier::daysSurvived);
    type.Listens("DayBegins", &DaysSurvivedModifier::OnDayBegins);
    type.Raises("SurvivedAnotherDay");
}

void DaysSurvivedModifier::Awake() {
    daysSurvived = RequireComponent<MultipleRemaining>("MultipleRemaining");
    survivedAnotherDayId = Bus().Intern("SurvivedAnotherDay");
}

void DaysSurvivedModifier::OnDayBegins() {
    if (!daysSurvived) {
        return;
    }
    // The count goes up before the event, so listeners that read it see the new total.
    daysSurvived->IncreaseRemainingCountBy(1);
    Bus().Raise(survivedAnotherDayId);
}

}  // namespace TarnwickGame
