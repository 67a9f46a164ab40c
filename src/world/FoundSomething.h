#pragma once
// The good side of an encounter: something turned up, and the survivor keeps it. A scene binds
// DealWithTheEncounter where it wants the find handed over.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class MultipleRemaining;

class FoundSomething : public Engine::Component {
public:
    MultipleRemaining* foundResource = nullptr;
    int foundAmount = 1;
    std::string encounterTitle;
    std::string description;

    static void Reflect(Engine::TypeInfo<FoundSomething>& type);

    void DealWithTheEncounter();
};

}  // namespace TarnwickGame
