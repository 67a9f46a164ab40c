/*
 * Each game hour, this lowers the inherited counter if the daylight count is in the night range.
 */
#include "survival/DecreaseOnNight.h"

namespace TarnwickGame {

void DecreaseOnNight::Reflect(Engine::TypeInfo<DecreaseOnNight>& type) {
    type.Inherit<CounterModifier>();
    type.Field("gametime", &DecreaseOnNight::gametime).Required();
    type.Field("reduceRemainingBy", &DecreaseOnNight::reduceRemainingBy);
    type.Listens("HourPassed", &DecreaseOnNight::OnHourPassed);
}

void DecreaseOnNight::Awake() {
    CounterModifier::Awake();
}

void DecreaseOnNight::OnHourPassed() {
    if (!remaining || !gametime) {
        return;
    }
    // The limit itself is not night: a daylight count of 699 takes the loss, 700 does not.
    if (gametime->GetRemainingCount() < NIGHT_DAYLIGHT_BELOW) {
        remaining->ReduceRemainingCountBy(reduceRemainingBy);
    }
}

}  // namespace TarnwickGame
