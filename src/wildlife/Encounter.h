#pragma once
// One thing that can happen to the survivor out in the wild, with the counter on its own object
// saying how many more times it can: a text for the encounter screen, a resource it takes (it can
// only happen while that holds something) and the effects it leaves, each a counter.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class MultipleRemaining;

class Encounter : public Engine::Component {
public:
    std::string encounterDescription = "description";
    std::vector<MultipleRemaining*> requiredResources;
    MultipleRemaining* reduceResource = nullptr;
    int reduceResourceBy = 1;
    bool reduceResourceToZero = false;
    std::vector<MultipleRemaining*> produceResources;

    static void Reflect(Engine::TypeInfo<Encounter>& type);

    bool EncounterCanHappen() const;
    void LoseResources();
    void ProduceResources();
    void EncounterHappened();
    const std::string& GetDescription() const { return encounterDescription; }

private:
    // The occurrences left. Looked up at each use: encounters wait in hidden containers, where
    // nothing on them is ever activated.
    MultipleRemaining* EncounterHappensRemaining() const;
};

}  // namespace TarnwickGame
