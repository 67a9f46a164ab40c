/*
 * Compares the animal's condition with the two pictures on every Update and switches whichever is
 * out of step, so no event is needed when the animal dies.
 */
#include "wildlife/ShowAnimalLying.h"

#include "engine/SceneObject.h"
#include "wildlife/HuntAnimal.h"

namespace TarnwickGame {

void ShowAnimalLying::Reflect(Engine::TypeInfo<ShowAnimalLying>& type) {
    type.Field("animal", &ShowAnimalLying::animal)
        .Required()
        .Field("standingGO", &ShowAnimalLying::standingGO)
        .Required()
        .Field("lyingGO", &ShowAnimalLying::lyingGO)
        .Required();
}

void ShowAnimalLying::Update() {
    const bool dead = animal->condition <= HuntAnimal::CONDITION_DIED_TODAY;
    // Equal means wrong here: standing while dead, or hidden while alive. SetActive is called only
    // on a change.
    if (standingGO->ActiveSelf() == dead) {
        standingGO->SetActive(!dead);
    }
    if (lyingGO->ActiveSelf() != dead) {
        lyingGO->SetActive(dead);
    }
}

}  // namespace TarnwickGame
