/*
 * Shows one of two objects depending on whether a counter is above zero; a count of 0 or less
 * means not built. Both are set on each Show so that they stay opposite, and without a counter
 * neither is touched.
 */
#include "presentation/ShowActionIfHasBuiltRaincatcher.h"

#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"

namespace TarnwickGame {

using WidgetSupport::SetShown;

void ShowActionIfHasBuiltRaincatcher::Reflect(
    Engine::TypeInfo<ShowActionIfHasBuiltRaincatcher>& type) {
    using W = ShowActionIfHasBuiltRaincatcher;
    type.Field("raincatcher", &W::raincatcher)
        .Required()
        .Field("buildRaincatcherGO", &W::buildRaincatcherGO)
        .Field("collectRainwaterGO", &W::collectRainwaterGO);
}

void ShowActionIfHasBuiltRaincatcher::Show() {
    if (!raincatcher) {
        return;
    }
    const bool built = raincatcher->GetRemainingCount() > 0;
    SetShown(buildRaincatcherGO, !built);
    SetShown(collectRainwaterGO, built);
}

}  // namespace TarnwickGame
