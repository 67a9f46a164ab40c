/*
 * Adds one to the counter inherited from CounterModifier on each HourPassed event, and does
 * nothing when no counter is bound.
 */
#include "survival/WoundGetsWorsePerHour.h"

namespace TarnwickGame {

void WoundGetsWorsePerHour::Reflect(Engine::TypeInfo<WoundGetsWorsePerHour>& type) {
    type.Field("remainingWound", &WoundGetsWorsePerHour::remaining);
    type.Listens("HourPassed", &WoundGetsWorsePerHour::OnHourPassed);
}

void WoundGetsWorsePerHour::OnHourPassed() {
    if (remaining) {
        remaining->IncreaseRemainingCountBy(1);
    }
}

}  // namespace TarnwickGame
