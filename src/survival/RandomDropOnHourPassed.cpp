/*
 * Drains a counter by a random amount at each HourPassed event.
 */
#include "survival/RandomDropOnHourPassed.h"

#include "survival/InclusiveDraw.h"

namespace TarnwickGame {

void RandomDropOnHourPassed::Reflect(Engine::TypeInfo<RandomDropOnHourPassed>& type) {
    type.Inherit<CounterModifier>();
    type.Field("reduceRemainingByMin", &RandomDropOnHourPassed::reduceRemainingByMin);
    type.Field("reduceRemainingByMax", &RandomDropOnHourPassed::reduceRemainingByMax);
    type.Listens("HourPassed", &RandomDropOnHourPassed::OnHourPassed);
}

void RandomDropOnHourPassed::OnHourPassed() {
    if (!remaining) {
        return;
    }
    // With the defaults an hour costs 0, 1 or 2, so some hours take nothing. The amount is drawn
    // anew for each event and not kept.
    remaining->ReduceRemainingCountBy(
        InclusiveDraw(Rng(), reduceRemainingByMin, reduceRemainingByMax));
}

}  // namespace TarnwickGame
