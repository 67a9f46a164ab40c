#include "presentation/ShowComponentBlueprint.h"

#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"

namespace TarnwickGame {

using WidgetSupport::SetShown;

void ShowComponentBlueprint::Reflect(Engine::TypeInfo<ShowComponentBlueprint>& type) {
    using W = ShowComponentBlueprint;
    type.Field("canBeBuilt", &W::canBeBuilt)
        .Field("hasBeenBuilt", &W::hasBeenBuilt)
        .Field("componentBlueprint", &W::componentBlueprint);
}

void ShowComponentBlueprint::Awake() {
    if (!canBeBuilt) {
        LogMissing("canBeBuilt");
    }
    if (!hasBeenBuilt) {
        LogMissing("hasBeenBuilt");
    }
}

void ShowComponentBlueprint::Update() {
    if (!canBeBuilt || !hasBeenBuilt) {
        return;
    }
    SetShown(componentBlueprint,
             hasBeenBuilt->GetRemainingCount() == 0 && canBeBuilt->GetRemainingCount() > 0);
}

}  // namespace TarnwickGame
