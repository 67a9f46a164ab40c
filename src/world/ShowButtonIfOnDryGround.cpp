#include "world/ShowButtonIfOnDryGround.h"

#include "engine/SceneObject.h"
#include "world/MoveToLocationHandler.h"

namespace TarnwickGame {

void ShowButtonIfOnDryGround::Reflect(Engine::TypeInfo<ShowButtonIfOnDryGround>& type) {
    type.Field("go", &ShowButtonIfOnDryGround::go);
    type.Field("locationHandler", &ShowButtonIfOnDryGround::locationHandler);
    type.Listens("CompletedPopulatingCurrentLocation");
}

void ShowButtonIfOnDryGround::Awake() {
    if (!go) {
        LogMissing("go");
    }
    if (!locationHandler) {
        LogMissing("locationHandler");
    }
}

void ShowButtonIfOnDryGround::OnEnable() {
    Listen("CompletedPopulatingCurrentLocation",
           &ShowButtonIfOnDryGround::OnCompletedPopulatingCurrentLocation);
}

void ShowButtonIfOnDryGround::OnDisable() {
    StopListening("CompletedPopulatingCurrentLocation",
                  &ShowButtonIfOnDryGround::OnCompletedPopulatingCurrentLocation);
}

void ShowButtonIfOnDryGround::OnCompletedPopulatingCurrentLocation() {
    if (go && locationHandler) {
        go->SetActive(locationHandler->GetCurrentLocationHasDryGround());
    }
}

}  // namespace TarnwickGame
