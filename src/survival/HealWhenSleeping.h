#pragma once
// An injury or ailment that a night's sleep eases by a set amount.
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class HealWhenSleeping : public CounterModifier {
public:
    int sleepingHeals = 12;

    static void Reflect(Engine::TypeInfo<HealWhenSleeping>& type);

private:
    void OnStartedSleeping();
};

}  // namespace TarnwickGame
