/*
 * Runs one hour countdown for a whole stack and, when it ends, moves a single unit over to another
 * counter. The countdown belongs to the stack, not to each unit, so units decay one after another
 * and never together.
 */
#include "survival/TimeDestroys.h"

namespace TarnwickGame {

void TimeDestroys::Reflect(Engine::TypeInfo<TimeDestroys>& type) {
    type.Field("initialHoursBeforeDestroyed", &TimeDestroys::initialHoursBeforeDestroyed);
    type.Field("hoursBeforeDestroyed", &TimeDestroys::hoursBeforeDestroyed);
    type.Field("producesItem", &TimeDestroys::producesItem).Required();
    type.Field("multipleRemaining", &TimeDestroys::remaining);
    type.Listens("HourPassed", &TimeDestroys::OnHourPassed);
}

void TimeDestroys::Awake() {
    CounterModifier::Awake();
    hoursBeforeDestroyed = initialHoursBeforeDestroyed;
}

void TimeDestroys::OnHourPassed() {
    if (!remaining) {
        return;
    }
    // Tested before the countdown; otherwise an empty stack would run down too and turn nothing
    // into an item.
    if (remaining->GetRemainingCount() == 0) {
        hoursBeforeDestroyed = initialHoursBeforeDestroyed;
        return;
    }
    // With a period of 4, the hours leave 3, 2, 1 and 0, and the fourth one takes the unit.
    --hoursBeforeDestroyed;
    // A period set to 0 or less decays a unit every hour instead of counting down forever.
    if (hoursBeforeDestroyed <= 0) {
        remaining->ReduceRemainingCountBy(1);
        if (producesItem) {
            producesItem->IncreaseRemainingCountBy(1);
        }
        hoursBeforeDestroyed = initialHoursBeforeDestroyed;
    }
}

}  // namespace TarnwickGame
