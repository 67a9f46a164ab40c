/*
 * Takes one from the inherited counter when a rest starts, not when it ends; with no counter the
 * event has no effect.
 */
#include "survival/HealWhenResting.h"

namespace TarnwickGame {

void HealWhenResting::Reflect(Engine::TypeInfo<HealWhenResting>& type) {
    type.Inherit<CounterModifier>();
    type.Listens("StartedResting", &HealWhenResting::OnStartedResting);
}

void HealWhenResting::OnStartedResting() {
    if (remaining) {
        remaining->ReduceRemainingCountBy(1);
    }
}

}  // namespace TarnwickGame
