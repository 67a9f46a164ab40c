#include "survival/WoundGetsWorsePerHour.h"

namespace TarnwickGame {

void WoundGetsWorsePerHour::Reflect(Engine::TypeInfo<WoundGetsWorsePerHour>& type) {
    type.Field("remainingWound", &WoundGetsWorsePerHour::remaining);
    type.Listens("HourPassed");
}

void WoundGetsWorsePerHour::OnEnable() {
    Listen("HourPassed", &WoundGetsWorsePerHour::OnHourPassed);
}

void WoundGetsWorsePerHour::OnDisable() {
    StopListening("HourPassed", &WoundGetsWorsePerHour::OnHourPassed);
}

void WoundGetsWorsePerHour::OnHourPassed() {
    if (remaining) {
        remaining->IncreaseRemainingCountBy(1);
    }
}

}  // namespace TarnwickGame
