/*
 * Reads the trap and bait counters on each update and shows one of three objects for the result,
 * hiding the other two.
 */
#include "presentation/ShowTrapPlacing.h"

#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"

namespace TarnwickGame {

using WidgetSupport::SetShown;

void ShowTrapPlacing::Reflect(Engine::TypeInfo<ShowTrapPlacing>& type) {
    using W = ShowTrapPlacing;
    type.Field("trapRemaining", &W::trapRemaining)
        .Required()
        .Field("baitRemaining", &W::baitRemaining)
        .Required()
        .Field("showWhenSomethingRemaining", &W::showWhenSomethingRemaining)
        .Field("showWhenNothingRemaining", &W::showWhenNothingRemaining)
        .Field("showNoBaitsRemaining", &W::showNoBaitsRemaining);
}

void ShowTrapPlacing::Update() {
    if (!trapRemaining || !baitRemaining) {
        return;
    }
    const bool bait = baitRemaining->GetRemainingCount() > 0;
    const bool trap = trapRemaining->GetRemainingCount() > 0;
    // Bait is judged first and the other two cases both require it, so the three conditions
    // exclude each other. With 0 bait and 2 traps only the no-bait object shows; with 1 bait and 0
    // traps only showWhenNothingRemaining does.
    SetShown(showNoBaitsRemaining, !bait);
    SetShown(showWhenSomethingRemaining, bait && trap);
    SetShown(showWhenNothingRemaining, bait && !trap);
}

}  // namespace TarnwickGame
