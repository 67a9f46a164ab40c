#pragma once
// Adds to its counter (hydration) what a clean drink is worth.
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class ModifyOnDrinkingCleanWater : public CounterModifier {
public:
    static void Reflect(Engine::TypeInfo<ModifyOnDrinkingCleanWater>& type);

private:
    void OnConsumedSomethingThatReducesThirst(int reduceThirstBy);
};

}  // namespace TarnwickGame
