/*
 * Turns the populating event into visibility: the base class hears it, and the subclass's ShownAt
 * gives the answer passed to SetActive.
 */
#include "world/ShowByCurrentLocation.h"

#include "engine/SceneObject.h"
#include "world/MoveToLocationHandler.h"

namespace TarnwickGame {

void ShowByCurrentLocation::Reflect(Engine::TypeInfo<ShowByCurrentLocation>& type) {
    type.Field("go", &ShowByCurrentLocation::go).Required();
    type.Field("locationHandler", &ShowByCurrentLocation::locationHandler).Required();
    type.Listens("CompletedPopulatingCurrentLocation",
                 &ShowByCurrentLocation::OnCompletedPopulatingCurrentLocation);
}

void ShowByCurrentLocation::OnCompletedPopulatingCurrentLocation() {
    // With either pointer null, the object keeps whatever active state it had.
    if (go && locationHandler) {
        go->SetActive(ShownAt(*locationHandler));
    }
}

}  // namespace TarnwickGame
