/*
 * Switches between two action objects by a counter on the same scene object. Finding tracks raises
 * that counter, while walking, a new game and a load only read it again. Awake fetches the counter
 * but decides nothing, so visibility is first set by an event.
 */
#include "presentation/ShowProperHuntingAction.h"

#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"

namespace TarnwickGame {

using W = ShowProperHuntingAction;

void ShowProperHuntingAction::Reflect(Engine::TypeInfo<ShowProperHuntingAction>& type) {
    type.Field("trackingGO", &W::trackingGO).Field("huntingGO", &W::huntingGO);
    type.Listens("FoundAnimalTracksBySearchingForThem", &W::OnFoundTracks);
    type.Listens("StartedWalking", &W::Decide);
    type.Listens("StartedNewGame", &W::Decide);
    // The survival scene's listener takes the scenario; only the main menu raises it bare.
    type.Listens("LoadGame", &W::OnLoadGame);
}

void ShowProperHuntingAction::Awake() {
    remaining = RequireComponent<MultipleRemaining>("a counter (MultipleRemaining)");
}

void ShowProperHuntingAction::OnFoundTracks() {
    if (remaining) {
        // The count goes up before Decide reads it, so the first find, from 0 to 1, already
        // switches to hunting.
        remaining->IncreaseRemainingCountByOne();
    }
    Decide();
}

void ShowProperHuntingAction::Decide() {
    if (!remaining) {
        return;
    }
    const bool tracks = remaining->GetRemainingCount() > 0;
    WidgetSupport::SetShown(trackingGO, !tracks);
    WidgetSupport::SetShown(huntingGO, tracks);
}

}  // namespace TarnwickGame
