#pragma once
// Takes a drawn amount from its counter every game hour, both bounds included.
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class RandomDropOnHourPassed : public CounterModifier {
public:
    int reduceRemainingByMin = 0;
    int reduceRemainingByMax = 2;

    static void Reflect(Engine::TypeInfo<RandomDropOnHourPassed>& type);

private:
    void OnHourPassed();
};

}  // namespace TarnwickGame
