/*
 * Each update compares two counters and sets one object's visibility from the pair, keeping no
 * state of its own.
 */
#include "presentation/ShowMissingItemWarning.h"

#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"

namespace TarnwickGame {

using WidgetSupport::SetShown;

void ShowMissingItemWarning::Reflect(Engine::TypeInfo<ShowMissingItemWarning>& type) {
    using W = ShowMissingItemWarning;
    type.Field("hasbeenBuilt", &W::hasbeenBuilt)
        .Required()
        .Field("requiresGear", &W::requiresGear)
        .Required()
        .Field("missingWarningGO", &W::missingWarningGO);
}

void ShowMissingItemWarning::Update() {
    if (!hasbeenBuilt || !requiresGear) {
        return;
    }
    // Both counts must be used up: 0 built with 0 gear shows the warning, while 0 built with 1
    // gear hides it.
    SetShown(missingWarningGO,
             hasbeenBuilt->GetRemainingCount() == 0 && requiresGear->GetRemainingCount() <= 0);
}

}  // namespace TarnwickGame
