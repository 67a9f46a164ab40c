/*
 * CollectWater moves the empties to the unsafe-water counter through FillEveryEmptyBottle and ends
 * in one action screen call, bottle or not. Title and result start out as the no-bottle case and
 * are replaced only after filling.
 */
#include "camp/WaterAction.h"

#include "camp/ActionScreenLookup.h"
#include "camp/WaterBottles.h"
#include "core/MultipleRemaining.h"

namespace TarnwickGame {

void WaterAction::Reflect(Engine::TypeInfo<WaterAction>& type) {
    using W = WaterAction;
    type.Field("waterBottleEmptyGO", &W::waterBottleEmptyGO)
        .Required()
        .Field("waterBottleUnsafeWaterGO", &W::waterBottleUnsafeWaterGO)
        .Required()
        .Field("genericActionHandler", &W::genericActionHandler)
        .Method("CollectWater", &W::CollectWater);
}

void WaterAction::Awake() {
    genericActionHandler = FindActionScreen(*this, genericActionHandler);
}

void WaterAction::CollectWater() {
    GenericActionHandler& screen = ActionScreen(*this, genericActionHandler);
    const char* title = "即将收集水";
    const char* result = "哦，我没有空瓶子要装。";
    if (waterBottleEmptyGO->HasOneOrMoreRemaining()) {
        // The number returned is that of the empties before they were cleared: 1 picks the
        // singular text, 3 the plural.
        const int filled = FillEveryEmptyBottle(*waterBottleEmptyGO, *waterBottleUnsafeWaterGO);
        title = "收集水";
        result = filled == 1 ? "你的水瓶现在满了" : "你的水瓶都满了";
    }
    screen.ShowActionUI(title, result, COLLECTING_MINUTES);
}

}  // namespace TarnwickGame
