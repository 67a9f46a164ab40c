#include "survival/RemoveOnEvent.h"

namespace TarnwickGame {

void RemoveOnEvent::Reflect(Engine::TypeInfo<RemoveOnEvent>& type) {
    type.Inherit<CounterModifier>();
    type.Field("RemoveWhenEventOccurs", &RemoveOnEvent::RemoveWhenEventOccurs);
    type.ListensNamedBy("RemoveWhenEventOccurs");
}

void RemoveOnEvent::OnEnable() {
    if (RemoveWhenEventOccurs.empty()) {
        LogMissing("RemoveWhenEventOccurs");
        return;
    }
    Listen(RemoveWhenEventOccurs, &RemoveOnEvent::OnEvent);
    listeningTo = RemoveWhenEventOccurs;
}

void RemoveOnEvent::OnDisable() {
    if (listeningTo.empty()) {
        return;
    }
    StopListening(listeningTo, &RemoveOnEvent::OnEvent);
    listeningTo.clear();
}

void RemoveOnEvent::OnEvent() {
    if (!remaining) {
        return;
    }
    remaining->ReduceRemainingCountBy(1);
}

}  // namespace TarnwickGame
