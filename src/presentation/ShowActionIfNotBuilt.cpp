/*
 * Shows buildAction each time the component is enabled with a nonzero count in canBuild, negative
 * ones included. On zero the object is left as it was, not hidden.
 */
#include "presentation/ShowActionIfNotBuilt.h"

#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"

namespace TarnwickGame {

using WidgetSupport::SetShown;

void ShowActionIfNotBuilt::Reflect(Engine::TypeInfo<ShowActionIfNotBuilt>& type) {
    using W = ShowActionIfNotBuilt;
    type.Field("canBuild", &W::canBuild).Required().Field("buildAction", &W::buildAction);
}

void ShowActionIfNotBuilt::OnEnable() {
    if (canBuild && canBuild->GetRemainingCount() != 0) {
        SetShown(buildAction, true);
    }
}

}  // namespace TarnwickGame
