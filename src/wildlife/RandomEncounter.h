#pragma once
// A small mishap of the day that costs the survivor something (a dropped bottle, spoiled food),
// with the counter on its own object counting how many more times it can happen.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class MultipleRemaining;

class RandomEncounter : public Engine::Component {
public:
    MultipleRemaining* resourceToLose = nullptr;
    int loseAmount = 1;
    std::string encounterTitle;
    std::string description;

    static void Reflect(Engine::TypeInfo<RandomEncounter>& type);

    // Only while there is something to lose.
    bool CanHappen() const;
    void DealWithTheEncounter();
};

}  // namespace TarnwickGame
