/*
 * Shows or hides a container of actions by asking the handler's current location whether fishing
 * is possible there. UpdateFishingActionsUI makes the whole decision, whether it is run by the
 * event or by name. It keeps no state between calls.
 */
#include "presentation/ShowFishingActions.h"

#include "core/WidgetSupport.h"
#include "engine/Engine.h"
#include "world/MoveToLocationHandler.h"
#include "world/ScenarioLocation.h"

namespace TarnwickGame {

void ShowFishingActions::Reflect(Engine::TypeInfo<ShowFishingActions>& type) {
    type.Field("fishingActionsContainer", &ShowFishingActions::fishingActionsContainer)
        .Required()
        .Field("locationHandler", &ShowFishingActions::locationHandler)
        .Required()
        .Method("UpdateFishingActionsUI", &ShowFishingActions::UpdateFishingActionsUI)
        .Listens("CompletedPopulatingCurrentLocation", &ShowFishingActions::UpdateFishingActionsUI);
}

void ShowFishingActions::UpdateFishingActionsUI() {
    if (!fishingActionsContainer || !locationHandler) {
        return;
    }
    // Before the first arrival there is no place to fish in.
    const ScenarioLocation* location = locationHandler->GetCurrentLocation();
    // The location is tested for null before it is asked, so having none hides the container.
    WidgetSupport::SetShown(fishingActionsContainer,
                            location && location->GetCanFishInThisLocation());
}

}  // namespace TarnwickGame
