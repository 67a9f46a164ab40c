/*
 * Hands over a find by adding the set amount to the found item's counter; the title and
 * description are only carried as settings.
 */
#include "world/FoundSomething.h"

#include "core/MultipleRemaining.h"

namespace TarnwickGame {

void FoundSomething::Reflect(Engine::TypeInfo<FoundSomething>& type) {
    type.Field("foundResource", &FoundSomething::foundResource)
        .Required()
        .Field("foundAmount", &FoundSomething::foundAmount)
        .Field("encounterTitle", &FoundSomething::encounterTitle)
        .Field("description", &FoundSomething::description)
        .Method("DealWithTheEncounter", &FoundSomething::DealWithTheEncounter);
}

void FoundSomething::DealWithTheEncounter() {
    // Each call adds again: with an amount of 3, two calls add 6.
    foundResource->IncreaseRemainingCountBy(foundAmount);
}

}  // namespace TarnwickGame
