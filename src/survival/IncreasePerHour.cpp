/*
 * Counts HourPassed events on the inherited counter, one unit for each; without a counter the hour
 * goes uncounted.
 */
#include "survival/IncreasePerHour.h"

namespace TarnwickGame {

void IncreasePerHour::Reflect(Engine::TypeInfo<IncreasePerHour>& type) {
    type.Inherit<CounterModifier>();

    type.Listens("HourPassed", &IncreasePerHour::OnHourPassed);
}

void IncreasePerHour::OnHourPassed() {
    if (!remaining) {
        return;
    }
    remaining->IncreaseRemainingCountBy(1);
}

}  // namespace TarnwickGame
