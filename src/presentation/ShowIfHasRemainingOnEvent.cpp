/*
 * Sets an object's visibility from a counter only when the configured event arrives, so a count
 * that changes in between has no effect until the next one.
 */
#include "presentation/ShowIfHasRemainingOnEvent.h"

#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"

namespace TarnwickGame {

void ShowIfHasRemainingOnEvent::Reflect(Engine::TypeInfo<ShowIfHasRemainingOnEvent>& type) {
    using W = ShowIfHasRemainingOnEvent;
    // ListensNamedBy is given the name of the field that holds the event's name, not the event
    // itself.
    type.Field("eventName", &W::eventName)
        .Field("showGO", &W::showGO)
        .ListensNamedBy("eventName", &W::OnEvent);
}

void ShowIfHasRemainingOnEvent::Awake() {
    remaining = RequireComponent<MultipleRemaining>("a counter (MultipleRemaining)");
}

void ShowIfHasRemainingOnEvent::OnEvent() {
    if (remaining) {
        WidgetSupport::SetShown(showGO, remaining->GetRemainingCount() != 0);
    }
}

}  // namespace TarnwickGame
