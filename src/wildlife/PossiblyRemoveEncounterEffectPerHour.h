#pragma once
// What an encounter leaves behind fades: each hour the effect counter on this object has a chance
// to shrink, and may leave something else in its place (a sprain that turns into a bruise).
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class PossiblyRemoveEncounterEffectPerHour : public CounterModifier {
public:
    int oddsOfRemovingEffectPerHour = 20;  // of a draw of 1 to 99
    int reduceRemainingBy = 1;
    MultipleRemaining* produceAfterDestorying = nullptr;

    static void Reflect(Engine::TypeInfo<PossiblyRemoveEncounterEffectPerHour>& type);

private:
    void OnHourPassed();
};

}  // namespace TarnwickGame
