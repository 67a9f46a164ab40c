/*
 * Lowers the inherited counter by a set amount on each drink of spoiled water, 30 unless
 * configured otherwise.
 */
#include "survival/DropOnDrinkingSpoiledWater.h"

namespace TarnwickGame {

void DropOnDrinkingSpoiledWater::Reflect(Engine::TypeInfo<DropOnDrinkingSpoiledWater>& type) {
    type.Inherit<CounterModifier>();
    type.Field("reduceRemainingBy", &DropOnDrinkingSpoiledWater::reduceRemainingBy);
    type.Listens("DrinkingSpoiledWater", &DropOnDrinkingSpoiledWater::OnDrinkingSpoiledWater);
}

// The counter stays null when the object has none, so the event is then ignored.
void DropOnDrinkingSpoiledWater::OnDrinkingSpoiledWater() {
    if (!remaining) {
        return;
    }
    remaining->ReduceRemainingCountBy(reduceRemainingBy);
}

}  // namespace TarnwickGame
