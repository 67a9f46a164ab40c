/*
 * Turns game events into gains and losses on the condition counter, with venom and energy deciding
 * whether or how much. The handlers keep no state of their own and do nothing unless all three
 * counters are linked, even those that use only the condition.
 */
#include "survival/ConditionModifier.h"

namespace TarnwickGame {

void ConditionModifier::Reflect(Engine::TypeInfo<ConditionModifier>& type) {
    type.Field("survivorCondition", &ConditionModifier::survivorCondition).Required();
    type.Field("snakebite", &ConditionModifier::snakebite).Required();
    type.Field("energy", &ConditionModifier::energy).Required();
    type.Listens("GameTimeMinutesPassed", &ConditionModifier::OnMinutesPassed);
    type.Listens("DayBegins", &ConditionModifier::OnDayBegins);
    type.Listens("StartedRestingBriefly", &ConditionModifier::OnStartedRestingBriefly);
    type.Listens("StartedResting", &ConditionModifier::OnStartedResting);
    type.Listens("StartedSleeping", &ConditionModifier::OnStartedSleeping);
    type.Listens("RecoveredFromPassingOut", &ConditionModifier::OnRecoveredFromPassingOut);
    type.Listens("AteSpoiledFood", &ConditionModifier::OnAteSpoiledFood);
    type.Listens("DrinkingSpoiledWater", &ConditionModifier::OnDrinkingSpoiledWater);
}

// Venom drains one point per game minute, so a 60-minute step takes 60 at once.
void ConditionModifier::OnMinutesPassed(int minutes) {
    // Any venom count other than 0 drains, and its size does not change the rate.
    if (IsSet() && snakebite->GetRemainingCount() != 0) {
        survivorCondition->ReduceRemainingCountBy(minutes);
    }
}

// A day costs 1, or 2 in all when energy is low.
void ConditionModifier::OnDayBegins() {
    if (!IsSet()) {
        return;
    }
    survivorCondition->ReduceRemainingCountBy(DAILY_LOSS);
    if (energy->IsLow()) {
        survivorCondition->ReduceRemainingCountBy(DAILY_LOSS_WHEN_EXHAUSTED);
    }
}

// A short rest helps only while condition is low; otherwise it changes nothing.
void ConditionModifier::OnStartedRestingBriefly() {
    if (IsSet() && survivorCondition->IsLow()) {
        survivorCondition->IncreaseRemainingCountBy(SHORT_REST_GAIN_WHEN_LOW);
    }
}

void ConditionModifier::OnStartedResting() {
    if (!IsSet()) {
        return;
    }
    // The band is read before the gain is added, so one rest gives one figure: 8 when low, 4 when
    // high, 6 between. The worse the condition, the more a rest restores.
    if (survivorCondition->IsLow()) {
        survivorCondition->IncreaseRemainingCountBy(REST_GAIN_WHEN_LOW);
    } else {
        survivorCondition->IncreaseRemainingCountBy(
            survivorCondition->IsHigh() ? REST_GAIN_WHEN_HIGH : REST_GAIN);
    }
    // High energy adds 2 on top, making the totals 10, 6 and 8 in the same order.
    if (energy->IsHigh()) {
        survivorCondition->IncreaseRemainingCountBy(GAIN_WHEN_RESTED);
    }
}

// Unlike a rest, sleep gives the same 4 in any condition, or 6 with high energy.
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
