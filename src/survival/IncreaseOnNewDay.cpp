/*
 * Adds increaseBy to the inherited counter on each DayBegins event; a day that begins while there
 * is no counter is not made up later.
 */
#include "survival/IncreaseOnNewDay.h"

namespace TarnwickGame {

void IncreaseOnNewDay::Reflect(Engine::TypeInfo<IncreaseOnNewDay>& type) {
    type.Inherit<CounterModifier>();
    type.Field("increaseBy", &IncreaseOnNewDay::increaseBy);
    type.Listens("DayBegins", &IncreaseOnNewDay::OnDayBegins);
}

void IncreaseOnNewDay::OnDayBegins() {
    if (!remaining) {
        return;
    }
    remaining->IncreaseRemainingCountBy(increaseBy);
}

}  // namespace TarnwickGame
