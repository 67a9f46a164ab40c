/*
 * Carries out one encounter on counters: a resource taken, effects added and one occurrence struck
 * off. The steps are separate calls and none of them checks the others, so the caller asks
 * EncounterCanHappen first and then runs LoseResources, ProduceResources and EncounterHappened.
 */
#include "wildlife/Encounter.h"

#include "core/MultipleRemaining.h"
#include "engine/Engine.h"

namespace TarnwickGame {

void Encounter::Reflect(Engine::TypeInfo<Encounter>& type) {
    using E = Encounter;
    type.Field("encounterDescription", &E::encounterDescription)
        .Field("requiredResources", &E::requiredResources)
        .Field("reduceResource", &E::reduceResource)
        .Field("reduceResourceBy", &E::reduceResourceBy)
        .Field("reduceResourceToZero", &E::reduceResourceToZero)
        .Field("produceResources", &E::produceResources);
}

MultipleRemaining* Encounter::EncounterHappensRemaining() const {
    auto* own = GetComponent<MultipleRemaining>();
    // Throwing here lets EncounterHappened use the result without a null test.
    if (!own) {
        throw Engine::Error("encounter has no counter of its occurrences");
    }
    return own;
}

bool Encounter::EncounterCanHappen() const {
    // An encounter that takes nothing can always happen; one that takes something needs at least 1
    // left, even when reduceResourceBy is larger.
    return !reduceResource || reduceResource->GetRemainingCount() > 0;
}

void Encounter::LoseResources() {
    if (!reduceResource) {
        return;
    }
    if (reduceResourceToZero) {
        reduceResource->ReduceRemainingCountToZero();
    } else {
        reduceResource->ReduceRemainingCountBy(reduceResourceBy);
    }
}

void Encounter::ProduceResources() {
    for (MultipleRemaining* produced : produceResources) {
        if (produced) {
            produced->IncreaseRemainingCountBy(1);
        }
    }
}

void Encounter::EncounterHappened() {
    EncounterHappensRemaining()->ReduceRemainingCountBy(1);
}

}  // namespace TarnwickGame
