#pragma once
// Stamina: one point lost per game hour, two on an empty stomach; a long rest fills it. A number
// of hour events can be set aside to be ignored (for design-time bindings).
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class ModifyStamina : public CounterModifier {
public:
    int restIncreasesAlways = 4;
    int maxStaminaThatCanBeReachedByResting = 15;
    MultipleRemaining* calories = nullptr;
    int ignoreHoursPassedTimes = 0;

    static constexpr int HOURLY_LOSS = 1;
    static constexpr int HOURLY_LOSS_WHEN_STARVING = 1;

    static void Reflect(Engine::TypeInfo<ModifyStamina>& type);

    void SetIgnoreHoursPassedTimes(int value) { ignoreHoursPassedTimes = value; }
    bool IsIgnoringHoursPassed() const { return ignoreHoursPassedTimes > 0; }
    void IncreaseToMax();

protected:
    void Awake() override;

private:
    void OnHourPassed();
    void OnStartedResting() { IncreaseToMax(); }
    // Sleep restores no stamina of itself; the listener stays so that the rule is visible.
    void OnStartedSleeping() {}
};

}  // namespace TarnwickGame
