#include "survival/IncreaseOnEvent.h"

namespace TarnwickGame {

void IncreaseOnEvent::Reflect(Engine::TypeInfo<IncreaseOnEvent>& type) {
    type.Inherit<CounterModifier>();
    type.Field("eventToListen", &IncreaseOnEvent::eventToListen);
    type.ListensNamedBy("eventToListen");
}

void IncreaseOnEvent::OnEnable() {
    if (eventToListen.empty()) {
        LogMissing("eventToListen");
        return;
    }
    Listen(eventToListen, &IncreaseOnEvent::OnEvent);
    listeningTo = eventToListen;
}

void IncreaseOnEvent::OnDisable() {
    if (listeningTo.empty()) {
        return;
    }
    StopListening(listeningTo, &IncreaseOnEvent::OnEvent);
    listeningTo.clear();
}

void IncreaseOnEvent::OnEvent() {
    if (!remaining) {
        return;
    }
    remaining->IncreaseRemainingCountBy(1);
}

}  // namespace TarnwickGame
