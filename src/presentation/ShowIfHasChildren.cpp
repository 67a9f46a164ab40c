/*
 * Shows an object each frame while the container has at least one child, and hides it once the
 * last is gone.
 */
#include "presentation/ShowIfHasChildren.h"

#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"

namespace TarnwickGame {

using WidgetSupport::SetShown;

void ShowIfHasChildren::Reflect(Engine::TypeInfo<ShowIfHasChildren>& type) {
    using W = ShowIfHasChildren;
    type.Field("container", &W::container).Required().Field("showGO", &W::showGO);
}

void ShowIfHasChildren::Update() {
    if (container) {
        SetShown(showGO, container->ChildCount() > 0);
    }
}

}  // namespace TarnwickGame
