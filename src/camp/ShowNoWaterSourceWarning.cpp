/*
 * Every frame the warning is shown or hidden as the opposite of the water handler's answer for the
 * location, so no state is kept that could go stale.
 */
#include "camp/ShowNoWaterSourceWarning.h"

#include "camp/CollectWaterHandler.h"
#include "core/WidgetSupport.h"

namespace TarnwickGame {

void ShowNoWaterSourceWarning::Reflect(Engine::TypeInfo<ShowNoWaterSourceWarning>& type) {
    type.Field("showWarningGO", &ShowNoWaterSourceWarning::showWarningGO)
        .Required()
        .Field("waterHandler", &ShowNoWaterSourceWarning::waterHandler)
        .Required();
}

void ShowNoWaterSourceWarning::Update() {
    WidgetSupport::SetShown(showWarningGO, !waterHandler->GetLocationHasWaterSource());
}

}  // namespace TarnwickGame
