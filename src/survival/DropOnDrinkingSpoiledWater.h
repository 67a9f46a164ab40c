#pragma once
// Takes from its counter when the survivor drinks bad water.
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class DropOnDrinkingSpoiledWater : public CounterModifier {
public:
    int reduceRemainingBy = 30;

    static void Reflect(Engine::TypeInfo<DropOnDrinkingSpoiledWater>& type);

private:
    void OnDrinkingSpoiledWater();
};

}  // namespace TarnwickGame
