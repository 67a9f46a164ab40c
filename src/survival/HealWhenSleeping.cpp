/*
 * Lowers the inherited counter by sleepingHeals as soon as sleep starts, in one go; the event
 * carries no duration, so the amount does not depend on it.
 */
#include "survival/HealWhenSleeping.h"

namespace TarnwickGame {

void HealWhenSleeping::Reflect(Engine::TypeInfo<HealWhenSleeping>& type) {
    type.Inherit<CounterModifier>();
    type.Field("sleepingHeals", &HealWhenSleeping::sleepingHeals);
    type.Listens("StartedSleeping", &HealWhenSleeping::OnStartedSleeping);
}

void HealWhenSleeping::OnStartedSleeping() {
    if (remaining) {
        remaining->ReduceRemainingCountBy(sleepingHeals);
    }
}

}  // namespace TarnwickGame
