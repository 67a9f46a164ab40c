#pragma once
// Marks an item as drink: the thirst it relieves, its calories, and the container it leaves
// behind once drunk. Sits beside the item's counter.
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class MultipleRemaining;

class CanBeDrink : public Engine::Component {
public:
    Engine::SoundRef drinkingClip;
    int receiveCalories = 0;
    int customHydrationValue = 0;
    MultipleRemaining* produceAfterDrinkingCompleted = nullptr;

    static void Reflect(Engine::TypeInfo<CanBeDrink>& type);

protected:
    void Awake() override;
};

}  // namespace TarnwickGame
