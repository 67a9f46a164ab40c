/*
 * Passes the AnimalIsApproaching event on to the AnimalCombat component of the first child under
 * FoundAnimalTracks.
 */
#include "wildlife/AnimalApproaches.h"

#include "engine/SceneObject.h"
#include "wildlife/AnimalCombat.h"

namespace TarnwickGame {

void AnimalApproaches::Reflect(Engine::TypeInfo<AnimalApproaches>& type) {
    type.Field("FoundAnimalTracks", &AnimalApproaches::FoundAnimalTracks)
        .Required()
        .Listens("AnimalIsApproaching", &AnimalApproaches::OnAnimalIsApproaching);
}

void AnimalApproaches::OnAnimalIsApproaching() {
    // front() needs at least one child.
    if (FoundAnimalTracks->ChildCount() == 0) {
        return;
    }
    // Only the first child is asked; if it has no AnimalCombat, nothing is shown.
    if (auto* combat = FoundAnimalTracks->Children().front()->GetComponent<AnimalCombat>()) {
        combat->ShowApproach();
    }
}

}  // namespace TarnwickGame
