#pragma once
// An untreated wound grows by one every game hour, up to its maximum. While healed (at 0) it sits
// in a hidden container and this rule is disabled with it.
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class WoundGetsWorsePerHour : public CounterModifier {
public:
    static void Reflect(Engine::TypeInfo<WoundGetsWorsePerHour>& type);

private:
    void OnHourPassed();
};

}  // namespace TarnwickGame
