#pragma once
// Extra starting items that a new game on the easiest level gets, one unit of each.
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class MultipleRemaining;

class IncreaseStartingGear : public Engine::Component {
public:
    std::vector<MultipleRemaining*> startingGearToIncrease;

    static void Reflect(Engine::TypeInfo<IncreaseStartingGear>& type);

    void Increase();
};

}  // namespace TarnwickGame
