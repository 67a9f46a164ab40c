/*
 * Compares a counter with a threshold when one of three game time events arrives, not on each
 * update. Until the first event the object keeps the visibility it had.
 */
#include "presentation/ShowOnlyWhenRemainingIsLower.h"

#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"

namespace TarnwickGame {

using WidgetSupport::SetShown;

void ShowOnlyWhenRemainingIsLower::Reflect(Engine::TypeInfo<ShowOnlyWhenRemainingIsLower>& type) {
    using W = ShowOnlyWhenRemainingIsLower;
    type.Field("showGO", &W::showGO)
        .Field("value", &W::value)
        .Field("remaining", &W::remaining)
        .Required();
    // This event carries a number, so it goes through a handler that drops it and calls Decide.
    type.Listens("GameTimeMinutesPassed", &ShowOnlyWhenRemainingIsLower::OnMinutesPassed);
    type.Listens("NightBegins", &ShowOnlyWhenRemainingIsLower::Decide);
    type.Listens("DayBegins", &ShowOnlyWhenRemainingIsLower::Decide);
}

void ShowOnlyWhenRemainingIsLower::Decide() {
    if (remaining) {
        // Strict: with value 3, a count of 2 shows and 3 hides.
        SetShown(showGO, remaining->GetRemainingCount() < value);
    }
}

}  // namespace TarnwickGame
