/*
 * Lowers the inherited counter by a set amount each time heavy work is completed, 1 by default.
 */
#include "survival/DropOnHeavyWork.h"

namespace TarnwickGame {

void DropOnHeavyWork::Reflect(Engine::TypeInfo<DropOnHeavyWork>& type) {
    type.Inherit<CounterModifier>();
    type.Field("reduceRemainingBy", &DropOnHeavyWork::reduceRemainingBy);
    type.Listens("CompletedHeavyWork", &DropOnHeavyWork::OnCompletedHeavyWork);
}

// The event carries no figure, so every job costs the same.
void DropOnHeavyWork::OnCompletedHeavyWork() {
    if (!remaining) {
        return;
    }
    remaining->ReduceRemainingCountBy(reduceRemainingBy);
}

}  // namespace TarnwickGame
