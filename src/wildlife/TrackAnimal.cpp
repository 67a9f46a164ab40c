/*
 * Switches an animal's track picture on and off, and refuses at wake-up a setup that claims tracks
 * but has no picture.
 */
#include "wildlife/TrackAnimal.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void TrackAnimal::Reflect(Engine::TypeInfo<TrackAnimal>& type) {
    type.Field("animalTrackGO", &TrackAnimal::animalTrackGO)
        .Field("leavesTracks", &TrackAnimal::leavesTracks);
}

void TrackAnimal::Awake() {
    if (leavesTracks && !animalTrackGO) {
        throw Engine::Error(Name() + " leaves tracks but has no track picture");
    }
}

void TrackAnimal::ShowAnimalTrackImage() {
    // A kind that leaves no tracks may have no picture, so a missing one is passed over.
    if (animalTrackGO) {
        animalTrackGO->SetActive(true);
    }
}

void TrackAnimal::HideAnimalTrackImage() {
    if (animalTrackGO) {
        animalTrackGO->SetActive(false);
    }
}

}  // namespace TarnwickGame
