/*
 * On each HourPassed event makes one draw against the hourly odds and, on success, adds one to the
 * produceInfection counter.
 */
#include "survival/WoundInfection.h"

#include "engine/Random.h"

namespace TarnwickGame {

void WoundInfection::Reflect(Engine::TypeInfo<WoundInfection>& type) {
    type.Field("oddsOfInfectionPerHour", &WoundInfection::oddsOfInfectionPerHour);
    type.Field("remainingWound", &WoundInfection::remaining);
    type.Field("produceInfection", &WoundInfection::produceInfection).Required();
    type.Listens("HourPassed", &WoundInfection::OnHourPassed);
}

void WoundInfection::Awake() {
    CounterModifier::Awake();
}

void WoundInfection::OnHourPassed() {
    if (!produceInfection) {
        return;
    }
    // With the default odds of 3, the draws 0, 1 and 2 infect and 3 to 99 do not.
    if (Rng().Range(0, 100) < oddsOfInfectionPerHour) {
        produceInfection->IncreaseRemainingCountBy(1);
    }
}

}  // namespace TarnwickGame
