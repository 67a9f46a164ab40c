/*
 * Reads two counters each frame and shows one object only while the first is above zero and the
 * second is exactly zero.
 */
#include "presentation/ShowComponentBlueprint.h"

#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"

namespace TarnwickGame {

using WidgetSupport::SetShown;

void ShowComponentBlueprint::Reflect(Engine::TypeInfo<ShowComponentBlueprint>& type) {
    using W = ShowComponentBlueprint;
    type.Field("canBeBuilt", &W::canBeBuilt)
        .Required()
        .Field("hasBeenBuilt", &W::hasBeenBuilt)
        .Required()
        .Field("componentBlueprint", &W::componentBlueprint);
}

void ShowComponentBlueprint::Update() {
    // The decision needs both counters, so with either one missing the object keeps its state.
    if (!canBeBuilt || !hasBeenBuilt) {
        return;
    }
    SetShown(componentBlueprint,
             hasBeenBuilt->GetRemainingCount() == 0 && canBeBuilt->GetRemainingCount() > 0);
}

}  // namespace TarnwickGame
