/*
 * Ties a counter to an event chosen by a field.
 */
#include "survival/RemoveOnEvent.h"

namespace TarnwickGame {

void RemoveOnEvent::Reflect(Engine::TypeInfo<RemoveOnEvent>& type) {
    type.Inherit<CounterModifier>();
    type.Field("RemoveWhenEventOccurs", &RemoveOnEvent::RemoveWhenEventOccurs);
    // Takes the name of a field, not of an event, so this string must match the one bound above.
    type.ListensNamedBy("RemoveWhenEventOccurs", &RemoveOnEvent::OnEvent);
}

}  // namespace TarnwickGame
