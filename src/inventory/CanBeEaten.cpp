/*
 * Binds the food's settings to scene data and logs an error when promised leftovers have no
 * counter to go to.
 */
#include "inventory/CanBeEaten.h"

#include "core/MultipleRemaining.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void CanBeEaten::Reflect(Engine::TypeInfo<CanBeEaten>& type) {
    type.Field("eatingClip", &CanBeEaten::eatingClip)
        .Field("receiveCalories", &CanBeEaten::receiveCalories)
        .Field("reduceThirstBy", &CanBeEaten::reduceThirstBy)
        .Field("producesGearAfterEating", &CanBeEaten::producesGearAfterEating)
        .Field("produceAfterEatingCompleted", &CanBeEaten::produceAfterEatingCompleted);
}

void CanBeEaten::Awake() {
    // The counter matters only when the flag is set; food that leaves nothing behind may keep it
    // null without a message.
    if (producesGearAfterEating && !produceAfterEatingCompleted) {
        Logger().Error(Object().Name() + " has null PRODUCE AFTER EATING COMPLETED", &Object());
    }
}

}  // namespace TarnwickGame
