#pragma once
// Takes a fixed amount from its counter each time the survivor reaches the next location.
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class RemoveRemainingOnTravelByValue : public CounterModifier {
public:
    int removeBy = 0;

    static void Reflect(Engine::TypeInfo<RemoveRemainingOnTravelByValue>& type);

private:
    void OnTraveledToNextLocation();
};

}  // namespace TarnwickGame
