#pragma once
// Gives its counter back as game minutes pass while the survivor has any body heat: the frost that
// real time spread over a frozen survivor melts once the fire or the shelter warms them again.
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class ThawWhenWarm : public CounterModifier {
public:
    MultipleRemaining* bodyheat = nullptr;
    int thawPerMinute = 5;

    static void Reflect(Engine::TypeInfo<ThawWhenWarm>& type);

private:
    void OnMinutesPassed(int minutes);
};

}  // namespace TarnwickGame
