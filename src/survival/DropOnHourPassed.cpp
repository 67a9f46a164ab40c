/*
 * Lowers the inherited counter by a set amount on each HourPassed event, 1 by default.
 */
#include "survival/DropOnHourPassed.h"

namespace TarnwickGame {

void DropOnHourPassed::Reflect(Engine::TypeInfo<DropOnHourPassed>& type) {
    type.Inherit<CounterModifier>();
    type.Field("reduceRemainingBy", &DropOnHourPassed::reduceRemainingBy);
    type.Listens("HourPassed", &DropOnHourPassed::OnHourPassed);
}

// One event takes one helping; no hours are counted here.
void DropOnHourPassed::OnHourPassed() {
    if (!remaining) {
        return;
    }
    remaining->ReduceRemainingCountBy(reduceRemainingBy);
}

}  // namespace TarnwickGame
