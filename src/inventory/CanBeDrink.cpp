/*
 * Binds the drink's settings to scene data and warns on waking when the hydration value is zero.
 */
#include "inventory/CanBeDrink.h"

#include "core/MultipleRemaining.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void CanBeDrink::Reflect(Engine::TypeInfo<CanBeDrink>& type) {
    type.Field("drinkingClip", &CanBeDrink::drinkingClip)
        .Field("receiveCalories", &CanBeDrink::receiveCalories)
        .Field("customHydrationValue", &CanBeDrink::customHydrationValue)
        .Field("produceAfterDrinkingCompleted", &CanBeDrink::produceAfterDrinkingCompleted);
}

void CanBeDrink::Awake() {
    // Zero is also the field's default, so a scene that never set the value is reported here too.
    if (customHydrationValue == 0) {
        Logger().Warning("custom hydration value should not be zero for drinkable objects:",
                         &Object());
    }
}

}  // namespace TarnwickGame
