/*
 * Lowers the inherited counter by a set amount once a fast journey is completed, 200 by default.
 */
#include "survival/DropOnFastTravel.h"

namespace TarnwickGame {

void DropOnFastTravel::Reflect(Engine::TypeInfo<DropOnFastTravel>& type) {
    type.Inherit<CounterModifier>();
    type.Field("reduceRemainingBy", &DropOnFastTravel::reduceRemainingBy);
    type.Listens("CompletedFastTravel", &DropOnFastTravel::OnCompletedFastTravel);
}

// The loss is flat, whatever the length of the journey.
void DropOnFastTravel::OnCompletedFastTravel() {
    if (!remaining) {
        return;
    }
    remaining->ReduceRemainingCountBy(reduceRemainingBy);
}

}  // namespace TarnwickGame
