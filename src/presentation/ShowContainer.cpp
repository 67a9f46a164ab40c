/*
 * Switches two objects in opposition from one counter: a non-zero count shows the first and hides
 * the second, and zero does the reverse.
 */
#include "presentation/ShowContainer.h"

#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"

namespace TarnwickGame {

using WidgetSupport::SetShown;

void ShowContainer::Reflect(Engine::TypeInfo<ShowContainer>& type) {
    using W = ShowContainer;
    type.Field("remaining", &W::remaining)
        .Required()
        .Field("showContainerWhenSomethingRemaining", &W::showContainerWhenSomethingRemaining)
        .Field("showContainerWhenNothingRemaining", &W::showContainerWhenNothingRemaining);
}

void ShowContainer::Show() {
    // Without a counter there is nothing to decide by, so both objects keep the state they had.
    if (!remaining) {
        return;
    }
    const bool something = remaining->GetRemainingCount() != 0;
    SetShown(showContainerWhenSomethingRemaining, something);
    SetShown(showContainerWhenNothingRemaining, !something);
}

}  // namespace TarnwickGame
