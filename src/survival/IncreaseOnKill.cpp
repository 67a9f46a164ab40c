#include "survival/IncreaseOnKill.h"

namespace TarnwickGame {

void IncreaseOnKill::Reflect(Engine::TypeInfo<IncreaseOnKill>& type) {
    type.Inherit<CounterModifier>();
    type.Field("gameEventToListen", &IncreaseOnKill::gameEventToListen);
    type.ListensNamedBy("gameEventToListen");
}

void IncreaseOnKill::OnEnable() {
    if (gameEventToListen.empty()) {
        LogMissing("gameEventToListen");
        return;
    }
    Listen(gameEventToListen, &IncreaseOnKill::OnEvent);
    listeningTo = gameEventToListen;
}

void IncreaseOnKill::OnDisable() {
    if (listeningTo.empty()) {
        return;
    }
    StopListening(listeningTo, &IncreaseOnKill::OnEvent);
    listeningTo.clear();
}

void IncreaseOnKill::OnEvent() {
    if (!remaining) {
        return;
    }
    remaining->IncreaseRemainingCountBy(1);
}

}  // namespace TarnwickGame
