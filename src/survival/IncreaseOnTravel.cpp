/*
 * Each StartedWalking event raises the inherited counter once, whatever the length of the walk
 * that follows.
 */
#include "survival/IncreaseOnTravel.h"

#include "survival/InclusiveDraw.h"

namespace TarnwickGame {

void IncreaseOnTravel::Reflect(Engine::TypeInfo<IncreaseOnTravel>& type) {
    type.Inherit<CounterModifier>();
    type.Field("increaseByMin", &IncreaseOnTravel::increaseByMin);
    type.Field("increaseByMax", &IncreaseOnTravel::increaseByMax);
    type.Listens("StartedWalking", &IncreaseOnTravel::OnStartedWalking);
}

void IncreaseOnTravel::OnStartedWalking() {
    if (!remaining) {
        return;
    }
    // Bounds of 1 and 3 add 1, 2 or 3. Equal or reversed bounds make no draw: 5 and 2 simply add
    // 5.
    if (increaseByMin < increaseByMax) {
        remaining->IncreaseRemainingCountBy(InclusiveDraw(Rng(), increaseByMin, increaseByMax));
    } else {
        remaining->IncreaseRemainingCountBy(increaseByMin);
    }
}

}  // namespace TarnwickGame
