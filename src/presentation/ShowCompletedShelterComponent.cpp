/*
 * Shows or hides one object each frame by whether a counter's remaining count is non-zero.
 */
#include "presentation/ShowCompletedShelterComponent.h"

#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"

namespace TarnwickGame {

using WidgetSupport::SetShown;

void ShowCompletedShelterComponent::Reflect(Engine::TypeInfo<ShowCompletedShelterComponent>& type) {
    using W = ShowCompletedShelterComponent;
    type.Field("completedShelterComponent", &W::completedShelterComponent)
        .Required()
        .Field("showGO", &W::showGO);
}

void ShowCompletedShelterComponent::Update() {
    // Without a counter the object keeps the state it had; with one, any count but 0 shows it.
    if (completedShelterComponent) {
        SetShown(showGO, completedShelterComponent->GetRemainingCount() != 0);
    }
}

}  // namespace TarnwickGame
