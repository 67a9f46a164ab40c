#pragma once
// Adds one to its counter every game hour.
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class IncreasePerHour : public CounterModifier {
public:
    static void Reflect(Engine::TypeInfo<IncreasePerHour>& type);

private:
    void OnHourPassed();
};

}  // namespace TarnwickGame
