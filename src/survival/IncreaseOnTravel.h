#pragma once
// Adds to its counter each time the survivor sets off on a walk: a drawn amount when the bounds
// make a range (both included), the lower bound otherwise.
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class IncreaseOnTravel : public CounterModifier {
public:
    int increaseByMin = 1;
    int increaseByMax = 1;

    static void Reflect(Engine::TypeInfo<IncreaseOnTravel>& type);

private:
    void OnStartedWalking();
};

}  // namespace TarnwickGame
