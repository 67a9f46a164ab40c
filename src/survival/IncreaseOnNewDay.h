#pragma once
// Adds to its counter each morning.
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class IncreaseOnNewDay : public CounterModifier {
public:
    int increaseBy = 1;

    static void Reflect(Engine::TypeInfo<IncreaseOnNewDay>& type);

private:
    void OnDayBegins();
};

}  // namespace TarnwickGame
