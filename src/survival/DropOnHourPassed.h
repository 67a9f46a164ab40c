#pragma once
// Takes from its counter every game hour (thirst, hunger, a burning fire).
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class DropOnHourPassed : public CounterModifier {
public:
    int reduceRemainingBy = 1;

    static void Reflect(Engine::TypeInfo<DropOnHourPassed>& type);

private:
    void OnHourPassed();
};

}  // namespace TarnwickGame
