#include "world/ShowByCurrentLocation.h"

#include "engine/SceneObject.h"
#include "world/MoveToLocationHandler.h"

namespace TarnwickGame {

void ShowByCurrentLocation::Reflect(Engine::TypeInfo<ShowByCurrentLocation>& type) {
    type.Field("go", &ShowByCurrentLocation::go);
    type.Field("locationHandler", &ShowByCurrentLocation::locationHandler);
    type.Listens("CompletedPopulatingCurrentLocation");
}

void ShowByCurrentLocation::Awake() {
    if (!go) {
        LogMissing("go");
    }
    if (!locationHandler) {
        LogMissing("locationHandler");
    }
}

void ShowByCurrentLocation::OnEnable() {
    Listen("CompletedPopulatingCurrentLocation",
           &ShowByCurrentLocation::OnCompletedPopulatingCurrentLocation);
}

void ShowByCurrentLocation::OnDisable() {
    StopListening("CompletedPopulatingCurrentLocation",
                  &ShowByCurrentLocation::OnCompletedPopulatingCurrentLocation);
}

void ShowByCurrentLocation::OnCompletedPopulatingCurrentLocation() {
    if (go && locationHandler) {
        go->SetActive(ShownAt(*locationHandler));
    }
}

}  // namespace TarnwickGame
