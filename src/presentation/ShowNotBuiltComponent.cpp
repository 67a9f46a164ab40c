/*
 * Derives the visibility of two objects from one or two counters on each update. The second
 * counter matters only while checkForCanBeBuilt is on.
 */
#include "presentation/ShowNotBuiltComponent.h"

#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"

namespace TarnwickGame {

using WidgetSupport::SetShown;

void ShowNotBuiltComponent::Reflect(Engine::TypeInfo<ShowNotBuiltComponent>& type) {
    using W = ShowNotBuiltComponent;
    type.Field("hasBeenBuilt", &W::hasBeenBuilt)
        .Required()
        .Field("checkForCanBeBuilt", &W::checkForCanBeBuilt)
        .Field("canBeBuilt", &W::canBeBuilt)
        .Field("componentBlueprint", &W::componentBlueprint)
        .Field("componentBuilt", &W::componentBuilt);
}

// canBeBuilt is not registered as required because it may be left unset while the check is off, so
// its absence is reported here only when the check needs it.
void ShowNotBuiltComponent::Awake() {
    if (checkForCanBeBuilt && !canBeBuilt) {
        LogMissing("canBeBuilt");
    }
}

void ShowNotBuiltComponent::Update() {
    if (!hasBeenBuilt || (checkForCanBeBuilt && !canBeBuilt)) {
        return;
    }
    const bool built = hasBeenBuilt->GetRemainingCount() > 0;
    SetShown(componentBuilt, built);
    // With the check on, 0 built and 0 buildable hides both objects.
    if (checkForCanBeBuilt) {
        // A part that stands is shown as built even when its materials have run out since.
        SetShown(componentBlueprint, !built && canBeBuilt->GetRemainingCount() > 0);
    } else {
        SetShown(componentBlueprint, true);
    }
}

}  // namespace TarnwickGame
