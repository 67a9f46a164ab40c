#pragma once
// Takes from its counter after a fast journey.
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class DropOnFastTravel : public CounterModifier {
public:
    int reduceRemainingBy = 200;

    static void Reflect(Engine::TypeInfo<DropOnFastTravel>& type);

private:
    void OnCompletedFastTravel();
};

}  // namespace TarnwickGame
