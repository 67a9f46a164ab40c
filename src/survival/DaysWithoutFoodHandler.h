#pragma once
// Counts the evenings the survivor goes to bed with an empty stomach. A well-fed evening takes a
// week off the tally; once the tally is high, the hourly passing-out check treats the survivor as
// starving.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class MultipleRemaining;

class DaysWithoutFoodHandler : public Engine::Component {
public:
    static constexpr int DAYS_FORGIVEN_WHEN_FED = 7;

    MultipleRemaining* calories = nullptr;
    MultipleRemaining* daysWithoutFood = nullptr;

    static void Reflect(Engine::TypeInfo<DaysWithoutFoodHandler>& type);

private:
    void OnNightBegins();
};

}  // namespace TarnwickGame
