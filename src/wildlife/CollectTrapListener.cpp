/*
 * Clears the standing traps of one kind when they are collected or break, and on collecting first
 * splits them into those returned as materials and those returned as carried traps.
 */
#include "wildlife/CollectTrapListener.h"

#include <algorithm>

namespace TarnwickGame {

void CollectTrapListener::Reflect(Engine::TypeInfo<CollectTrapListener>& type) {
    type.Inherit<CounterModifier>();
    type.Field("collectingTrapGetsYou", &CollectTrapListener::collectingTrapGetsYou)
        .Field("setFromCarried", &CollectTrapListener::setFromCarried)
        .Field("carriedTrap", &CollectTrapListener::carriedTrap)
        .Listens("CollectTrap", &CollectTrapListener::OnCollectTrap)
        .Listens("TrapBreaks", &CollectTrapListener::OnTrapBreaks);
}

void CollectTrapListener::OnCollectTrap() {
    if (!remaining || remaining->GetRemainingCount() <= 0) {
        return;
    }
    const int traps = remaining->GetRemainingCount();
    // Clamped so that no more traps go back than stand: with 3 standing and 1 from the pack, each
    // material gets 2 and the carried trap 1. Without a carriedTrap to return, all count as built
    // from materials.
    const int carried = setFromCarried && carriedTrap
                            ? std::clamp(setFromCarried->GetRemainingCount(), 0, traps)
                            : 0;
    for (MultipleRemaining* material : collectingTrapGetsYou) {
        if (material) {
            material->IncreaseRemainingCountBy(traps - carried);
        }
    }
    if (carried > 0) {
        carriedTrap->IncreaseRemainingCountBy(carried);
    }
    remaining->SetRemainingCountTo(0);
    ForgetCarried();
}

void CollectTrapListener::OnTrapBreaks() {
    if (remaining && remaining->GetRemainingCount() > 0) {
        remaining->SetRemainingCountTo(0);
    }
    ForgetCarried();
}

// The tally must fall with the traps, or later ones built from materials would be returned as
// carried.
void CollectTrapListener::ForgetCarried() {
    if (setFromCarried && setFromCarried->GetRemainingCount() > 0) {
        setFromCarried->SetRemainingCountTo(0);
    }
}

}  // namespace TarnwickGame
