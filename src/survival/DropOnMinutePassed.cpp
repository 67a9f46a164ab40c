/*
 * Drains the inherited counter as minutes pass, either at the full rate or at about half of it,
 * with tick carrying the alternation between short steps.
 */
#include "survival/DropOnMinutePassed.h"

namespace TarnwickGame {

void DropOnMinutePassed::Reflect(Engine::TypeInfo<DropOnMinutePassed>& type) {
    type.Inherit<CounterModifier>();
    type.Field("reduceRemainingPerMinute", &DropOnMinutePassed::reduceRemainingPerMinute);
    type.Field("reduceEveryOtherMinute", &DropOnMinutePassed::reduceEveryOtherMinute);
    type.Field("tick", &DropOnMinutePassed::tick);
    type.Listens("GameTimeMinutesPassed", &DropOnMinutePassed::OnMinutesPassed);
}

void DropOnMinutePassed::OnMinutesPassed(int minutes) {
    if (!remaining) {
        return;
    }
    if (!reduceEveryOtherMinute) {
        remaining->ReduceRemainingCountBy(minutes * reduceRemainingPerMinute);
        return;
    }
    if (minutes >= SHORT_STEP_BELOW) {
        // Whole-number division drops an odd minute, so 61 minutes count as 30. Long steps leave
        // tick alone.
        remaining->ReduceRemainingCountBy(reduceRemainingPerMinute * (minutes / 2));
        return;
    }
    // On short steps the loss is one unit whatever the rate: the rate only scales long steps.
    if (tick == 0) {
        // tick flips once per event, not per minute, so every second short step is free.
        tick = 1;
        remaining->ReduceRemainingCountBy(1);
    } else {
        tick = 0;
    }
}

}  // namespace TarnwickGame
