/*
 * Holds the approach panel and the odds as bound fields, and switches the panel on when
 * AnimalApproaches asks for it; nothing here switches it off.
 */
#include "wildlife/AnimalCombat.h"

#include "engine/SceneObject.h"

namespace TarnwickGame {

void AnimalCombat::Reflect(Engine::TypeInfo<AnimalCombat>& type) {
    type.Field("showWhenAnimalApproachesGO", &AnimalCombat::showWhenAnimalApproachesGO)
        .Field("WoodenSpearKillOdds", &AnimalCombat::WoodenSpearKillOdds)
        .Field("RifleKillOdds", &AnimalCombat::RifleKillOdds)
        .Field("HumanInjuryOdds", &AnimalCombat::HumanInjuryOdds);
}

void AnimalCombat::ShowApproach() {
    // An animal without a panel is allowed and shows nothing.
    if (showWhenAnimalApproachesGO) {
        showWhenAnimalApproachesGO->SetActive(true);
    }
}

}  // namespace TarnwickGame
