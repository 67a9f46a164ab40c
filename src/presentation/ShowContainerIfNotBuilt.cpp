/*
 * Reads three counters each frame and picks one of three outcomes: both objects hidden, only the
 * first shown, or only the second shown. The two built counters are tested first and override the
 * third.
 */
#include "presentation/ShowContainerIfNotBuilt.h"

#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"

namespace TarnwickGame {

using WidgetSupport::SetShown;

void ShowContainerIfNotBuilt::Reflect(Engine::TypeInfo<ShowContainerIfNotBuilt>& type) {
    using W = ShowContainerIfNotBuilt;
    type.Field("remainingMustHave", &W::remainingMustHave)
        .Required()
        .Field("hasBuilt", &W::hasBuilt)
        .Required()
        .Field("hasBuiltDebrisHut", &W::hasBuiltDebrisHut)
        .Required()
        .Field("showContainerWhenSomethingRemaining", &W::showContainerWhenSomethingRemaining)
        .Field("showContainerWhenNothingRemaining", &W::showContainerWhenNothingRemaining);
}

void ShowContainerIfNotBuilt::Update() {
    if (!remainingMustHave || !hasBuilt || !hasBuiltDebrisHut) {
        return;
    }
    // Either built count is enough to hide both objects. The return matters, as the code below
    // would show one of them again.
    if (hasBuilt->GetRemainingCount() != 0 || hasBuiltDebrisHut->GetRemainingCount() != 0) {
        SetShown(showContainerWhenSomethingRemaining, false);
        SetShown(showContainerWhenNothingRemaining, false);
        return;
    }
    // Both built counts are 0 here, so a count of 3 shows the first object and 0 the second.
    const bool something = remainingMustHave->GetRemainingCount() != 0;
    SetShown(showContainerWhenSomethingRemaining, something);
    SetShown(showContainerWhenNothingRemaining, !something);
}

}  // namespace TarnwickGame
