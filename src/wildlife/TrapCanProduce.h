#pragma once
// The traps of one kind standing at the current location; the counter on this object says how
// many. Each game hour they may catch one of the animals still around, with odds that grow with
// the number of traps, once the director's trap pause has run out. Walking away leaves them.
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class AIDirector;

class TrapCanProduce : public CounterModifier {
public:
    MultipleRemaining* canCatchAnimal = nullptr;
    MultipleRemaining* produces = nullptr;
    int chancesOfCatchingPerHour = 0;
    AIDirector* aiDirector = nullptr;

    static void Reflect(Engine::TypeInfo<TrapCanProduce>& type);

    // One catch: the catch item gains one and the location loses one animal.
    void Produce();
    MultipleRemaining* GetProduces() const { return produces; }
    void RemoveTrap();

private:
    void OnHourPassed();
    void OnStartedWalking();
    bool CanCatchThisHour() const;
};

}  // namespace TarnwickGame
