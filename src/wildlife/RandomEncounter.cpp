#include "wildlife/RandomEncounter.h"

#include "core/MultipleRemaining.h"
#include "engine/Engine.h"

namespace TarnwickGame {

void RandomEncounter::Reflect(Engine::TypeInfo<RandomEncounter>& type) {
    type.Field("resourceToLose", &RandomEncounter::resourceToLose)
        .Required()
        .Field("loseAmount", &RandomEncounter::loseAmount)
        .Field("encounterTitle", &RandomEncounter::encounterTitle)
        .Field("description", &RandomEncounter::description);
}

bool RandomEncounter::CanHappen() const {
    return resourceToLose && resourceToLose->GetRemainingCount() != 0;
}

void RandomEncounter::DealWithTheEncounter() {
    // Looked up here: the pool's events sit in a hidden container and are never activated.
    if (auto* remaining = GetComponent<MultipleRemaining>()) {
        remaining->ReduceRemainingCountBy(1);
    }
    resourceToLose->ReduceRemainingCountBy(loseAmount);
}

}  // namespace TarnwickGame
