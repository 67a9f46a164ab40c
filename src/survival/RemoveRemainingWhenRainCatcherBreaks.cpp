/*
 * Clears a counter in answer to one fixed event, RaincatcherBreaks.
 */
#include "survival/RemoveRemainingWhenRainCatcherBreaks.h"

namespace TarnwickGame {

void RemoveRemainingWhenRainCatcherBreaks::Reflect(
    Engine::TypeInfo<RemoveRemainingWhenRainCatcherBreaks>& type) {
    type.Inherit<CounterModifier>();

    type.Listens("RaincatcherBreaks", &RemoveRemainingWhenRainCatcherBreaks::OnRaincatcherBreaks);
}

void RemoveRemainingWhenRainCatcherBreaks::OnRaincatcherBreaks() {
    if (!remaining) {
        return;
    }
    // An empty counter is left alone, so no change is asked of it when there is nothing to lose.
    if (remaining->GetRemainingCount() != 0) {
        remaining->ReduceRemainingCountToZero();
    }
}

}  // namespace TarnwickGame
