#pragma once
// Fills a rain-fed container while it rains, two units per minute, until the counter is above its
// own low threshold; one step may overshoot that threshold, only the maximum caps it.
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class IncreaseOnRain : public CounterModifier {
public:
    MultipleRemaining* rain = nullptr;

    static constexpr int FILL_PER_MINUTE = 2;

    static void Reflect(Engine::TypeInfo<IncreaseOnRain>& type);

protected:
    void Awake() override;

private:
    void OnMinutesPassed(int minutes);
};

}  // namespace TarnwickGame
