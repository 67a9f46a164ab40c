#pragma once
// What an encounter's effect does to the survivor while it lasts: each game hour, as long as the
// effect counter on this object holds anything, another counter (energy for a twisted ankle,
// condition for a cut, hydration for an upset stomach) loses a little.
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class DrainWhileEffectLasts : public CounterModifier {
public:
    MultipleRemaining* drained = nullptr;
    int drainPerHour = 1;

    static void Reflect(Engine::TypeInfo<DrainWhileEffectLasts>& type);

private:
    void OnHourPassed();
};

}  // namespace TarnwickGame
