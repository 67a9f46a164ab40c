/*
 * Ties the event named in eventToListen to the inherited OnEvent, which calls ChangeCounter to do
 * the adding.
 */
#include "survival/IncreaseOnEvent.h"

namespace TarnwickGame {

void IncreaseOnEvent::Reflect(Engine::TypeInfo<IncreaseOnEvent>& type) {
    type.Inherit<CounterModifier>();
    type.Field("eventToListen", &IncreaseOnEvent::eventToListen);
    type.ListensNamedBy("eventToListen", &IncreaseOnEvent::OnEvent);
}

}  // namespace TarnwickGame
