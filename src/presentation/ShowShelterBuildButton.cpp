/*
 * Polls two counters on each update and shows a button when either is above zero.
 */
#include "presentation/ShowShelterBuildButton.h"

#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"

namespace TarnwickGame {

using WidgetSupport::SetShown;

void ShowShelterBuildButton::Reflect(Engine::TypeInfo<ShowShelterBuildButton>& type) {
    using W = ShowShelterBuildButton;
    type.Field("canBuildShelter", &W::canBuildShelter)
        .Required()
        .Field("shelterRemaining", &W::shelterRemaining)
        .Required()
        .Field("enterShelterButtonGO", &W::enterShelterButtonGO);
}

void ShowShelterBuildButton::Update() {
    if (!canBuildShelter || !shelterRemaining) {
        return;
    }
    // The second test keeps the button for a standing shelter when no other can be built: 0
    // buildable with 1 standing still shows it.
    SetShown(enterShelterButtonGO,
             canBuildShelter->GetRemainingCount() > 0 || shelterRemaining->GetRemainingCount() > 0);
}

}  // namespace TarnwickGame
