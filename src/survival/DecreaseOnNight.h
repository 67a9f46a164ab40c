#pragma once
// Takes from its counter every game hour of the night, from twenty minutes after night falls
// until the next day begins (the daylight count below 700).
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class DecreaseOnNight : public CounterModifier {
public:
    MultipleRemaining* gametime = nullptr;  // the daylight counter
    int reduceRemainingBy = 1;

    static constexpr int NIGHT_DAYLIGHT_BELOW = 700;

    static void Reflect(Engine::TypeInfo<DecreaseOnNight>& type);

protected:
    void Awake() override;

private:
    void OnHourPassed();
};

}  // namespace TarnwickGame
