#pragma once
// One group of alternative starting items: a new game gets one of them, drawn at random.
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class MultipleRemaining;

class AddOneRandomStartingGear : public Engine::Component {
public:
    std::vector<MultipleRemaining*> randomStartingGear;

    static void Reflect(Engine::TypeInfo<AddOneRandomStartingGear>& type);

    // Adds one unit to a counter drawn from the group and gives it; none for an empty group.
    MultipleRemaining* GetOneRandom();
};

}  // namespace TarnwickGame
