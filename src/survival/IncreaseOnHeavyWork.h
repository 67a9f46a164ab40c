#pragma once
// Adds to its counter after each heavy piece of work (a tally of work done).
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class IncreaseOnHeavyWork : public CounterModifier {
public:
    int increaseRemainingBy = 1;

    static void Reflect(Engine::TypeInfo<IncreaseOnHeavyWork>& type);

private:
    void OnCompletedHeavyWork();
};

}  // namespace TarnwickGame
