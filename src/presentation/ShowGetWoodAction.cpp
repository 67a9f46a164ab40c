#include "presentation/ShowGetWoodAction.h"

#include "engine/Engine.h"
#include "presentation/WidgetSupport.h"
#include "world/MoveToLocationHandler.h"

namespace TarnwickGame {

using W = ShowGetWoodAction;

void ShowGetWoodAction::Reflect(Engine::TypeInfo<ShowGetWoodAction>& type) {
    type.Field("go", &W::go)
        .Field("locationHandler", &W::locationHandler)
        .Listens("CompletedPopulatingCurrentLocation");
}

void ShowGetWoodAction::Awake() {
    if (!go) {
        LogMissing("go");
    }
    if (!locationHandler) {
        LogMissing("locationHandler");
    }
}

void ShowGetWoodAction::OnEnable() {
    Listen("CompletedPopulatingCurrentLocation", &W::OnCompletedPopulatingCurrentLocation);
}

void ShowGetWoodAction::OnDisable() {
    StopListening("CompletedPopulatingCurrentLocation", &W::OnCompletedPopulatingCurrentLocation);
}

void ShowGetWoodAction::OnCompletedPopulatingCurrentLocation() {
    if (!go || !locationHandler) {
        return;
    }
    const bool hasWood = locationHandler->GetCurrentLocationHasWood();
    Logger().Info("get wood - hiding/showing '" + go->Name() +
                  "' to: " + (hasWood ? "true" : "false"));
    WidgetSupport::SetShown(go, hasWood);
}

}  // namespace TarnwickGame
