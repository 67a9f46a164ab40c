/*
 * Rolls down the list of tracks on each FoundTracks event until one succeeds, and separately
 * answers which track's counter stands for the approaching animal. Both work on the same counters:
 * a find raises one, and the lookup returns the first in list order that has any left, which need
 * not be the latest found.
 */
#include "wildlife/AnimalTracksHandler.h"

#include "core/MultipleRemaining.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "wildlife/AnimalTrackHandler.h"

namespace TarnwickGame {

void AnimalTracksHandler::Reflect(Engine::TypeInfo<AnimalTracksHandler>& type) {
    type.Field("isRaining", &AnimalTracksHandler::isRaining)
        .Field("animalTracks", &AnimalTracksHandler::animalTracks)
        .Field("humanHandGoToShow", &AnimalTracksHandler::humanHandGoToShow)
        .Field("defaultAnimalTrackToFindIfNoOther",
               &AnimalTracksHandler::defaultAnimalTrackToFindIfNoOther)
        .Required()
        .Listens("FoundTracks", &AnimalTracksHandler::OnFoundTracks);
}

MultipleRemaining* AnimalTracksHandler::GetTrackOfAnimalThatApproaches() const {
    for (AnimalTrackHandler* track : animalTracks) {
        if (track && track->GetRemaining() && track->GetRemaining()->HasOneOrMoreRemaining()) {
            return track->GetRemaining();
        }
    }
    // The fallback is returned whatever its count, so callers may get a counter that stands at
    // zero.
    return defaultAnimalTrackToFindIfNoOther->GetRemaining();
}

void AnimalTracksHandler::OnFoundTracks() {
    bool found = false;
    for (AnimalTrackHandler* track : animalTracks) {
        if (!track) {
            continue;
        }
        // List order weighs on the odds: with two tracks at 50 each, the first comes up about half
        // the time, the second a quarter, and the default takes the last quarter.
        if (Rng().Range(0, 100) < track->chanceOfFindingTracks) {
            track->FoundThisTrack();
            found = true;
            break;  // the tracks after it stay as they were
        }
        track->DidNotFindThisTrack();
    }
    if (!found) {
        defaultAnimalTrackToFindIfNoOther->FoundThisTrack();
    }
    if (humanHandGoToShow) {
        humanHandGoToShow->SetActive(true);
    }
}

}  // namespace TarnwickGame
