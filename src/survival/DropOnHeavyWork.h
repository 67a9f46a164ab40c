#pragma once
// Takes from its counter after each heavy piece of work.
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class DropOnHeavyWork : public CounterModifier {
public:
    int reduceRemainingBy = 1;

    static void Reflect(Engine::TypeInfo<DropOnHeavyWork>& type);

private:
    void OnCompletedHeavyWork();
};

}  // namespace TarnwickGame
