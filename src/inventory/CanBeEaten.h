#pragma once
// Marks an item as food: what eating it gives (calories, some thirst relief) and what it may leave
// behind (an empty can). Sits beside the item's counter.
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class MultipleRemaining;

class CanBeEaten : public Engine::Component {
public:
    Engine::SoundRef eatingClip;
    int receiveCalories = 0;
    int reduceThirstBy = 0;
    bool producesGearAfterEating = false;
    MultipleRemaining* produceAfterEatingCompleted = nullptr;

    static void Reflect(Engine::TypeInfo<CanBeEaten>& type);

protected:
    void Awake() override;
};

}  // namespace TarnwickGame
