#include "survival/WoundInfection.h"

#include "engine/Random.h"

namespace TarnwickGame {

void WoundInfection::Reflect(Engine::TypeInfo<WoundInfection>& type) {
    type.Field("oddsOfInfectionPerHour", &WoundInfection::oddsOfInfectionPerHour);
    type.Field("remainingWound", &WoundInfection::remaining);
    type.Field("produceInfection", &WoundInfection::produceInfection);
    type.Listens("HourPassed");
}

void WoundInfection::Awake() {
    CounterModifier::Awake();
    if (!produceInfection) {
        LogMissing("produceInfection");
    }
}

void WoundInfection::OnEnable() {
    Listen("HourPassed", &WoundInfection::OnHourPassed);
}

void WoundInfection::OnDisable() {
    StopListening("HourPassed", &WoundInfection::OnHourPassed);
}

void WoundInfection::OnHourPassed() {
    if (!produceInfection) {
        return;
    }
    if (Rng().Range(0, 100) < oddsOfInfectionPerHour) {
        produceInfection->IncreaseRemainingCountBy(1);
    }
}

}  // namespace TarnwickGame
