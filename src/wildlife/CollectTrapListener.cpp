#include "wildlife/CollectTrapListener.h"

namespace TarnwickGame {

void CollectTrapListener::Reflect(Engine::TypeInfo<CollectTrapListener>& type) {
    type.Inherit<CounterModifier>();
    type.Field("collectingTrapGetsYou", &CollectTrapListener::collectingTrapGetsYou)
        .Listens("CollectTrap", &CollectTrapListener::OnCollectTrap)
        .Listens("TrapBreaks", &CollectTrapListener::OnTrapBreaks);
}

void CollectTrapListener::OnCollectTrap() {
    if (!remaining || remaining->GetRemainingCount() <= 0) {
        return;
    }
    const int traps = remaining->GetRemainingCount();
    for (MultipleRemaining* material : collectingTrapGetsYou) {
        if (material) {
            material->IncreaseRemainingCountBy(traps);
        }
    }
    remaining->SetRemainingCountTo(0);
}

void CollectTrapListener::OnTrapBreaks() {
    if (remaining && remaining->GetRemainingCount() > 0) {
        remaining->SetRemainingCountTo(0);
    }
}

}  // namespace TarnwickGame
