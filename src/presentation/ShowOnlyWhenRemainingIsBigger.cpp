/*
 * Sets an object's visibility by comparing a counter with a fixed threshold, through the Show
 * override of CounterDisplay.
 */
#include "presentation/ShowOnlyWhenRemainingIsBigger.h"

#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"

namespace TarnwickGame {

using WidgetSupport::SetShown;

void ShowOnlyWhenRemainingIsBigger::Reflect(Engine::TypeInfo<ShowOnlyWhenRemainingIsBigger>& type) {
    using W = ShowOnlyWhenRemainingIsBigger;
    type.Field("showGO", &W::showGO)
        .Field("value", &W::value)
        .Field("remaining", &W::remaining)
        .Required();
}

void ShowOnlyWhenRemainingIsBigger::Show() {
    if (remaining) {
        // The comparison is strict: with value 0, a count of 1 shows the object and 0 hides it.
        SetShown(showGO, remaining->GetRemainingCount() > value);
    }
}

}  // namespace TarnwickGame
