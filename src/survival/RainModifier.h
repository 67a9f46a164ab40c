#pragma once
// The rain check, at about midday and about midnight: unless clear days are still pending, rain
// starts with 80 chances in 100 and lasts 30 to 1229 minutes; either way a new run of 0 to 6
// clear days is drawn. The rain counter's count is the rain still to fall.
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class RainModifier : public CounterModifier {
public:
    static constexpr int RAIN_CHANCE_BELOW = 80;  // of a draw of 0 to 99
    static constexpr int RAIN_MINUTES_MIN = 30;
    static constexpr int RAIN_EXTRA_MINUTES_END = 1200;  // excluded
    static constexpr int CLEAR_DAYS_END = 7;             // excluded

    MultipleRemaining* clearDaysRemaining = nullptr;

    static void Reflect(Engine::TypeInfo<RainModifier>& type);

    void GenerateMoreClearDays();

protected:
    void Awake() override;

private:
    void OnRainCheck();
};

}  // namespace TarnwickGame
