/*
 * Shows an object when the event named in a field is raised. Reflect hooks OnEvent to that name,
 * and Awake only logs a name still at its placeholder; it neither disables the component nor stops
 * it listening.
 */
#include "presentation/ShowAfterEvent.h"

#include "core/WidgetSupport.h"
#include "engine/Engine.h"

namespace TarnwickGame {

void ShowAfterEvent::Reflect(Engine::TypeInfo<ShowAfterEvent>& type) {
    type.Field("eventName", &ShowAfterEvent::eventName)
        .Field("objectToShow", &ShowAfterEvent::objectToShow)
        .Required()
        .ListensNamedBy("eventName", &ShowAfterEvent::OnEvent);
}

void ShowAfterEvent::Awake() {
    if (eventName == PLACEHOLDER_EVENT_NAME) {
        Logger().Error(Object().Name() + " has no event name set (still \"" + eventName + "\")",
                       &Object());
    }
}

void ShowAfterEvent::OnEvent() {
    WidgetSupport::SetShown(objectToShow, true);
}

}  // namespace TarnwickGame
