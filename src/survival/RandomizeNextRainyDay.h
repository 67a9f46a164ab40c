#pragma once
// The clear days before rain may come again: a drawn number more (both bounds included) when a
// rain stops, one fewer each morning.
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class RandomizeNextRainyDay : public CounterModifier {
public:
    int clearDaysBeforeRainMin = 1;
    int clearDaysBeforeRainMax = 4;

    static void Reflect(Engine::TypeInfo<RandomizeNextRainyDay>& type);

private:
    void OnItStoppedRaining();
    void OnDayBegins();
};

}  // namespace TarnwickGame
