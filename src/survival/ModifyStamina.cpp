/*
 * Keeps stamina on the inherited counter: hour events lower it, and the start of a rest fills it
 * through IncreaseToMax, which is also registered by name. The calories counter is only read, to
 * choose the hourly loss.
 */
#include "survival/ModifyStamina.h"

namespace TarnwickGame {

void ModifyStamina::Reflect(Engine::TypeInfo<ModifyStamina>& type) {
    type.Field("restIncreasesAlways", &ModifyStamina::restIncreasesAlways);
    type.Field("maxStaminaThatCanBeReachedByResting",
               &ModifyStamina::maxStaminaThatCanBeReachedByResting);
    type.Inherit<CounterModifier>();
    type.Field("calories", &ModifyStamina::calories).Required();
    type.Field("ignoreHoursPassedTimes", &ModifyStamina::ignoreHoursPassedTimes);
    type.Method("SetIgnoreHoursPassedTimes", &ModifyStamina::SetIgnoreHoursPassedTimes);
    type.Method("IncreaseToMax", &ModifyStamina::IncreaseToMax);
    type.Listens("HourPassed", &ModifyStamina::OnHourPassed);
    type.Listens("StartedResting", &ModifyStamina::OnStartedResting);
    type.Listens("StartedSleeping", &ModifyStamina::OnStartedSleeping);
}

void ModifyStamina::Awake() {
    CounterModifier::Awake();
}

void ModifyStamina::IncreaseToMax() {
    if (remaining) {
        remaining->SetRemainingCountTo(remaining->GetRemainingMax());
    }
}

void ModifyStamina::OnHourPassed() {
    // An ignored hour is used up before the counters are checked. With the field at 2, the next
    // two events cost nothing and the third is charged.
    if (ignoreHoursPassedTimes > 0) {
        --ignoreHoursPassedTimes;
        return;
    }
    if (!remaining || !calories) {
        return;
    }
    // A calories count of 0 costs 1 + 1 = 2 points; a count of 1 or more costs 1.
    const bool starving = calories->GetRemainingCount() <= 0;
    remaining->ReduceRemainingCountBy(HOURLY_LOSS + (starving ? HOURLY_LOSS_WHEN_STARVING : 0));
}

}  // namespace TarnwickGame
