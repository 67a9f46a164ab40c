#include "survival/ProduceOtherWound.h"

namespace TarnwickGame {

void ProduceOtherWound::Reflect(Engine::TypeInfo<ProduceOtherWound>& type) {
    type.Field("otherWoundSeverity", &ProduceOtherWound::otherWoundSeverity);
    type.Field("remainingWound", &ProduceOtherWound::remaining);
    type.Field("otherWound", &ProduceOtherWound::otherWound);
    type.Listens("HourPassed");
}

void ProduceOtherWound::Awake() {
    CounterModifier::Awake();
    if (!otherWound) {
        LogMissing("otherWound");
    }
}

void ProduceOtherWound::OnEnable() {
    Listen("HourPassed", &ProduceOtherWound::OnHourPassed);
}

void ProduceOtherWound::OnDisable() {
    StopListening("HourPassed", &ProduceOtherWound::OnHourPassed);
}

void ProduceOtherWound::OnHourPassed() {
    if (otherWound) {
        otherWound->SetRemainingCountTo(otherWoundSeverity);
    }
}

}  // namespace TarnwickGame
