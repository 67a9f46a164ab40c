/*
 * Ties one track's picture to its counter: a find shows the picture and adds one, a miss hides the
 * picture and leaves the count of earlier finds alone.
 */
#include "wildlife/AnimalTrackHandler.h"

#include "core/MultipleRemaining.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void AnimalTrackHandler::Reflect(Engine::TypeInfo<AnimalTrackHandler>& type) {
    type.Field("chanceOfFindingTracks", &AnimalTrackHandler::chanceOfFindingTracks)
        .Field("tracksTitle", &AnimalTrackHandler::tracksTitle)
        .Field("trackImageGOToShow", &AnimalTrackHandler::trackImageGOToShow)
        .Method("FoundThisTrack", &AnimalTrackHandler::FoundThisTrack)
        .Method("DidNotFindThisTrack", &AnimalTrackHandler::DidNotFindThisTrack);
}

void AnimalTrackHandler::Awake() {
    // Until this has run the counter is null, and a find shows the picture without being counted.
    animalTracksRemaining = RequireComponent<MultipleRemaining>("its track counter");
}

bool AnimalTrackHandler::RollDiceIfFoundTracks() {
    // The roll starts at 0, so a chance of 0 can never succeed.
    return Rng().Range(0, 100) < chanceOfFindingTracks;
}

void AnimalTrackHandler::FoundThisTrack() {
    if (trackImageGOToShow) {
        trackImageGOToShow->SetActive(true);
    }
    if (animalTracksRemaining) {
        animalTracksRemaining->IncreaseRemainingCountBy(1);
    }
}

void AnimalTrackHandler::DidNotFindThisTrack() {
    if (trackImageGOToShow) {
        trackImageGOToShow->SetActive(false);
    }
}

}  // namespace TarnwickGame
