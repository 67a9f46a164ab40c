#pragma once
// An injury or ailment that a long rest eases by one.
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class HealWhenResting : public CounterModifier {
public:
    static void Reflect(Engine::TypeInfo<HealWhenResting>& type);

private:
    void OnStartedResting();
};

}  // namespace TarnwickGame
