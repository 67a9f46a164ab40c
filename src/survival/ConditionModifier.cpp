#include "survival/ConditionModifier.h"

namespace TarnwickGame {

void ConditionModifier::Reflect(Engine::TypeInfo<ConditionModifier>& type) {
    type.Field("survivorCondition", &ConditionModifier::survivorCondition);
    type.Field("snakebite", &ConditionModifier::snakebite);
    type.Field("energy", &ConditionModifier::energy);
    type.Listens("GameTimeMinutesPassed");
    type.Listens("DayBegins");
    type.Listens("StartedRestingBriefly");
    type.Listens("StartedResting");
    type.Listens("StartedSleeping");
    type.Listens("RecoveredFromPassingOut");
    type.Listens("AteSpoiledFood");
    type.Listens("DrinkingSpoiledWater");
}

void ConditionModifier::Awake() {
    if (!survivorCondition) {
        LogMissing("survivorCondition");
    }
    if (!snakebite) {
        LogMissing("snakebite");
    }
    if (!energy) {
        LogMissing("energy");
    }
}

void ConditionModifier::OnEnable() {
    Listen("GameTimeMinutesPassed", &ConditionModifier::OnMinutesPassed);
    Listen("DayBegins", &ConditionModifier::OnDayBegins);
    Listen("StartedRestingBriefly", &ConditionModifier::OnStartedRestingBriefly);
    Listen("StartedResting", &ConditionModifier::OnStartedResting);
    Listen("StartedSleeping", &ConditionModifier::OnStartedSleeping);
    Listen("RecoveredFromPassingOut", &ConditionModifier::OnRecoveredFromPassingOut);
    Listen("AteSpoiledFood", &ConditionModifier::OnAteSpoiledFood);
    Listen("DrinkingSpoiledWater", &ConditionModifier::OnDrinkingSpoiledWater);
}

void ConditionModifier::OnDisable() {
    StopListening("GameTimeMinutesPassed", &ConditionModifier::OnMinutesPassed);
    StopListening("DayBegins", &ConditionModifier::OnDayBegins);
    StopListening("StartedRestingBriefly", &ConditionModifier::OnStartedRestingBriefly);
    StopListening("StartedResting", &ConditionModifier::OnStartedResting);
    StopListening("StartedSleeping", &ConditionModifier::OnStartedSleeping);
    StopListening("RecoveredFromPassingOut", &ConditionModifier::OnRecoveredFromPassingOut);
    StopListening("AteSpoiledFood", &ConditionModifier::OnAteSpoiledFood);
    StopListening("DrinkingSpoiledWater", &ConditionModifier::OnDrinkingSpoiledWater);
}

// Venom drains one point per game minute, so a 60-minute step takes 60 at once.
void ConditionModifier::OnMinutesPassed(int minutes) {
    if (IsSet() && snakebite->GetRemainingCount() != 0) {
        survivorCondition->ReduceRemainingCountBy(minutes);
    }
}

void ConditionModifier::OnDayBegins() {
    if (!IsSet()) {
        return;
    }
    survivorCondition->ReduceRemainingCountBy(DAILY_LOSS);
    if (energy->IsLow()) {
        survivorCondition->ReduceRemainingCountBy(DAILY_LOSS_WHEN_EXHAUSTED);
    }
}

void ConditionModifier::OnStartedRestingBriefly() {
    if (IsSet() && survivorCondition->IsLow()) {
        survivorCondition->IncreaseRemainingCountBy(SHORT_REST_GAIN_WHEN_LOW);
    }
}

void ConditionModifier::OnStartedResting() {
    if (!IsSet()) {
        return;
    }
    if (survivorCondition->IsLow()) {
        survivorCondition->IncreaseRemainingCountBy(REST_GAIN_WHEN_LOW);
    } else {
        survivorCondition->IncreaseRemainingCountBy(
            survivorCondition->IsHigh() ? REST_GAIN_WHEN_HIGH : REST_GAIN);
    }
    if (energy->IsHigh()) {
        survivorCondition->IncreaseRemainingCountBy(GAIN_WHEN_RESTED);
    }
}

void ConditionModifier::OnStartedSleeping() {
    if (!IsSet()) {
        return;
    }
    survivorCondition->IncreaseRemainingCountBy(SLEEP_GAIN);
    if (energy->IsHigh()) {
        survivorCondition->IncreaseRemainingCountBy(GAIN_WHEN_RESTED);
    }
}

void ConditionModifier::OnRecoveredFromPassingOut() {
    if (IsSet()) {
        survivorCondition->IncreaseRemainingCountBy(RECOVERY_GAIN);
    }
}

void ConditionModifier::OnAteSpoiledFood() {
    if (IsSet()) {
        survivorCondition->ReduceRemainingCountBy(SPOILED_FOOD_LOSS);
    }
}

void ConditionModifier::OnDrinkingSpoiledWater() {
    if (IsSet()) {
        survivorCondition->ReduceRemainingCountBy(SPOILED_WATER_LOSS);
    }
}

}  // namespace TarnwickGame
