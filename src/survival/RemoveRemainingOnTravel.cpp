/*
 * Empties a counter when walking starts, optionally trading the whole stock for something else.
 */
#include "survival/RemoveRemainingOnTravel.h"

namespace TarnwickGame {

void RemoveRemainingOnTravel::Reflect(Engine::TypeInfo<RemoveRemainingOnTravel>& type) {
    type.Inherit<CounterModifier>();
    type.Field("produceOnTravel", &RemoveRemainingOnTravel::produceOnTravel);
    type.Listens("StartedWalking", &RemoveRemainingOnTravel::OnStartedWalking);
}

void RemoveRemainingOnTravel::OnStartedWalking() {
    // Without the zero test, each departure would produce a unit out of nothing.
    if (!remaining || remaining->GetRemainingCount() == 0) {
        return;
    }
    if (produceOnTravel) {
        // One unit whatever the size of the stock: 8 left behind still yield 1.
        produceOnTravel->IncreaseRemainingCountBy(1);
    }
    remaining->ReduceRemainingCountToZero();
}

}  // namespace TarnwickGame
