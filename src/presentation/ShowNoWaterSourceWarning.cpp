/*
 * Polls the current location through its handler and keeps a warning object's active state equal
 * to the lack of water.
 */
#include "presentation/ShowNoWaterSourceWarning.h"

#include "engine/SceneObject.h"
#include "world/MoveToLocationHandler.h"

namespace TarnwickGame {

void ShowNoWaterSourceWarning::Reflect(Engine::TypeInfo<ShowNoWaterSourceWarning>& type) {
    type.Field("showWarningGO", &ShowNoWaterSourceWarning::showWarningGO).Required();
    type.Field("locationHandler", &ShowNoWaterSourceWarning::locationHandler).Required();
}

void ShowNoWaterSourceWarning::Update() {
    // Either kind of water is enough to hide the warning; both answers must be false to show it.
    const bool noWater = !locationHandler->GetCurrentLocationHasWaterSource() &&
                         !locationHandler->GetCurrentLocationHasSwampWaterSource();
    // SetActive is called only when the state differs, so an unchanged location costs just the
    // comparison.
    if (showWarningGO->ActiveSelf() != noWater) {
        showWarningGO->SetActive(noWater);
    }
}

}  // namespace TarnwickGame
