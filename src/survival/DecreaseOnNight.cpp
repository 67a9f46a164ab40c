#include "survival/DecreaseOnNight.h"

namespace TarnwickGame {

void DecreaseOnNight::Reflect(Engine::TypeInfo<DecreaseOnNight>& type) {
    type.Inherit<CounterModifier>();
    type.Field("gametime", &DecreaseOnNight::gametime);
    type.Field("reduceRemainingBy", &DecreaseOnNight::reduceRemainingBy);
    type.Listens("HourPassed");
}

void DecreaseOnNight::Awake() {
    CounterModifier::Awake();
    if (!gametime) {
        LogMissing("gametime");
    }
}

void DecreaseOnNight::OnEnable() {
    Listen("HourPassed", &DecreaseOnNight::OnHourPassed);
}

void DecreaseOnNight::OnDisable() {
    StopListening("HourPassed", &DecreaseOnNight::OnHourPassed);
}

void DecreaseOnNight::OnHourPassed() {
    if (!remaining || !gametime) {
        return;
    }
    if (gametime->GetRemainingCount() < NIGHT_DAYLIGHT_BELOW) {
        remaining->ReduceRemainingCountBy(reduceRemainingBy);
    }
}

}  // namespace TarnwickGame
