#pragma once
// Gives its counter a fresh value at each departure, but only by chance: with `oddsPercent`
// chances in a hundred a value drawn between the bounds (both included), else nothing. Something
// that may be waiting at the next place for a few hours, such as a bull moose on the wood.
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class SetByChanceOnTravel : public CounterModifier {
public:
    int oddsPercent = 10;
    int setValueToMin = 1;
    int setValueToMax = 1;

    static void Reflect(Engine::TypeInfo<SetByChanceOnTravel>& type);

private:
    void OnStartedWalking();
};

}  // namespace TarnwickGame
