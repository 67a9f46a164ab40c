/*
 * Turns each HourPassed event into one loss of drainPerHour from the drained counter while the
 * inherited effect counter stands above 0.
 */
#include "wildlife/DrainWhileEffectLasts.h"

namespace TarnwickGame {

void DrainWhileEffectLasts::Reflect(Engine::TypeInfo<DrainWhileEffectLasts>& type) {
    type.Inherit<CounterModifier>();
    type.Field("drained", &DrainWhileEffectLasts::drained)
        .Required()
        .Field("drainPerHour", &DrainWhileEffectLasts::drainPerHour)
        .Listens("HourPassed", &DrainWhileEffectLasts::OnHourPassed);
}

void DrainWhileEffectLasts::OnHourPassed() {
    // A missing or used-up effect counter drains nothing.
    if (remaining && remaining->GetRemainingCount() > 0) {
        drained->ReduceRemainingCountBy(drainPerHour);
    }
}

}  // namespace TarnwickGame
