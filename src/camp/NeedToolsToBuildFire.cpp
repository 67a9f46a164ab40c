/*
 * Shows the no-tools note when none of the listed counters holds anything and hides it otherwise,
 * on enabling and on request.
 */
#include "camp/NeedToolsToBuildFire.h"

#include <algorithm>

#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"

namespace TarnwickGame {

void NeedToolsToBuildFire::Reflect(Engine::TypeInfo<NeedToolsToBuildFire>& type) {
    type.Field("firecraftingtools", &NeedToolsToBuildFire::firecraftingtools)
        .Field("notoolsGO", &NeedToolsToBuildFire::notoolsGO)
        .Required()
        .Method("UpdateNote", &NeedToolsToBuildFire::UpdateNote);
}

void NeedToolsToBuildFire::OnEnable() {
    UpdateNote();
}

void NeedToolsToBuildFire::UpdateNote() {
    // Unset entries count as missing tools. An empty list makes any_of false, so the note is shown
    // then too.
    const bool anyTool = std::any_of(
        firecraftingtools.begin(), firecraftingtools.end(),
        [](const MultipleRemaining* tool) { return tool && tool->GetRemainingCount() != 0; });
    WidgetSupport::SetShown(notoolsGO, !anyTool);
}

}  // namespace TarnwickGame
