#pragma once
// An open wound may get infected: each game hour, a small chance of one more unit of infection.
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class WoundInfection : public CounterModifier {
public:
    int oddsOfInfectionPerHour = 3;  // an infection when the draw of 0 to 99 is below this
    MultipleRemaining* produceInfection = nullptr;

    static void Reflect(Engine::TypeInfo<WoundInfection>& type);

protected:
    void Awake() override;

private:
    void OnHourPassed();
};

}  // namespace TarnwickGame
