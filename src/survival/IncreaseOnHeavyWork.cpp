/*
 * Each CompletedHeavyWork event raises the inherited counter by increaseRemainingBy, the same
 * amount for any job since the event brings no measure of the work; without a counter it is
 * ignored.
 */
#include "survival/IncreaseOnHeavyWork.h"

namespace TarnwickGame {

void IncreaseOnHeavyWork::Reflect(Engine::TypeInfo<IncreaseOnHeavyWork>& type) {
    type.Inherit<CounterModifier>();
    type.Field("increaseRemainingBy", &IncreaseOnHeavyWork::increaseRemainingBy);
    type.Listens("CompletedHeavyWork", &IncreaseOnHeavyWork::OnCompletedHeavyWork);
}

void IncreaseOnHeavyWork::OnCompletedHeavyWork() {
    if (!remaining) {
        return;
    }
    remaining->IncreaseRemainingCountBy(increaseRemainingBy);
}

}  // namespace TarnwickGame
