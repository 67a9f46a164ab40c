#include "presentation/ShowProperHuntingAction.h"

#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"

namespace TarnwickGame {

using W = ShowProperHuntingAction;

void ShowProperHuntingAction::Reflect(Engine::TypeInfo<ShowProperHuntingAction>& type) {
    type.Field("trackingGO", &W::trackingGO)
        .Field("huntingGO", &W::huntingGO)
        .Listens("FoundAnimalTracksBySearchingForThem")
        .Listens("StartedWalking")
        .Listens("StartedNewGame")
        .Listens("LoadGame");
}

void ShowProperHuntingAction::Awake() {
    remaining = RequireComponent<MultipleRemaining>("a counter (MultipleRemaining)");
}

void ShowProperHuntingAction::OnEnable() {
    Listen("FoundAnimalTracksBySearchingForThem", &W::OnFoundTracks);
    Listen("StartedWalking", &W::Decide);
    Listen("StartedNewGame", &W::Decide);
    // The survival scene's listener takes the scenario; only the main menu raises it bare.
    Listen("LoadGame", &W::OnLoadGame);
}

void ShowProperHuntingAction::OnDisable() {
    StopListening("FoundAnimalTracksBySearchingForThem", &W::OnFoundTracks);
    StopListening("StartedWalking", &W::Decide);
    StopListening("StartedNewGame", &W::Decide);
    StopListening("LoadGame", &W::OnLoadGame);
}

void ShowProperHuntingAction::OnFoundTracks() {
    if (remaining) {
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
