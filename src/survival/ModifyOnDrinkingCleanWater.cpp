/*
 * Takes the amount carried by the drink event and adds it unchanged: a thirst reduction of 30
 * raises the counter by 30. Without a counter the drink has no effect.
 */
#include "survival/ModifyOnDrinkingCleanWater.h"

namespace TarnwickGame {

void ModifyOnDrinkingCleanWater::Reflect(Engine::TypeInfo<ModifyOnDrinkingCleanWater>& type) {
    type.Inherit<CounterModifier>();

    type.Listens("ConsumedSomethingThatReducesThirst",
                 &ModifyOnDrinkingCleanWater::OnConsumedSomethingThatReducesThirst);
}

void ModifyOnDrinkingCleanWater::OnConsumedSomethingThatReducesThirst(int reduceThirstBy) {
    if (!remaining) {
        return;
    }
    remaining->IncreaseRemainingCountBy(reduceThirstBy);
}

}  // namespace TarnwickGame
