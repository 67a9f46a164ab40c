/*
 * Exchanges empty bottles for filled ones and tells the player what happened. CollectWater walks a
 * fixed chain of sources and uses the first that has water, while CollectWaterFromRaincatcher
 * considers the catcher alone. Both work on the same counters and stop early when no bottle is
 * empty. The source decides whether the water goes to the safe or the unsafe counter.
 */
#include "camp/CollectWaterHandler.h"

#include "camp/ActionScreenLookup.h"
#include "camp/WaterBottles.h"
#include "core/GameDifficulty.h"
#include "core/MultipleRemaining.h"
#include "engine/Engine.h"
#include "world/MoveToLocationHandler.h"

namespace TarnwickGame {

void CollectWaterHandler::Reflect(Engine::TypeInfo<CollectWaterHandler>& type) {
    using H = CollectWaterHandler;
    type.Field("moveToLocationHandler", &H::moveToLocationHandler)
        .Required()
        .Field("gamedifficulty", &H::gamedifficulty)
        .Field("filledRainCatcher", &H::filledRainCatcher)
        .Required()
        .Field("waterPuddle", &H::waterPuddle)
        .Required()
        .Field("emptyBottles", &H::emptyBottles)
        .Required()
        .Field("bottleOfSafeWater", &H::bottleOfSafeWater)
        .Required()
        .Field("bottleofUnsafeWater", &H::bottleofUnsafeWater)
        .Required()
        .Field("genericActionHandler", &H::genericActionHandler)
        .Method("CollectWater", &H::CollectWater)
        .Method("CollectWaterFromRaincatcher", &H::CollectWaterFromRaincatcher);
}

void CollectWaterHandler::Awake() {
    genericActionHandler = FindActionScreen(*this, genericActionHandler);
}

// Without a location handler the answer is no water, not an error; the swamp check below does the
// same.
bool CollectWaterHandler::LocationHasWater() const {
    return moveToLocationHandler && moveToLocationHandler->GetCurrentLocationHasWaterSource();
}

bool CollectWaterHandler::LocationHasSwampWater() const {
    return moveToLocationHandler && moveToLocationHandler->GetCurrentLocationHasSwampWaterSource();
}

// May answer false where CollectWater would still fill bottles, because a swamp is the one source
// left out here.
bool CollectWaterHandler::GetLocationHasWaterSource() const {
    return (filledRainCatcher && filledRainCatcher->HasOneOrMoreRemaining()) ||
           (waterPuddle && waterPuddle->HasOneOrMoreRemaining()) || LocationHasWater();
}

void CollectWaterHandler::Show(const char* title, const char* result) {
    // The result shows at once: filling bottles where the water is costs no time.
    ActionScreen(*this, genericActionHandler).ShowActionUI(title, result, 0);
}

void CollectWaterHandler::CollectWater() {
    // The result is not needed yet. Asking for the screen first means that, should the lookup
    // throw, no water or bottle has been spent.
    ActionScreen(*this, genericActionHandler);
    if (emptyBottles->HasNothingRemaining()) {
        Show("没有空瓶子", "我所有的水瓶都已经满了。我应该检查一下我的库存来喝水.");
    } else if (filledRainCatcher->HasOneOrMoreRemaining()) {
        // One filled catcher is spent however many bottles are empty.
        filledRainCatcher->ReduceRemainingCountBy(1);
        FillEveryEmptyBottle(*emptyBottles, *bottleOfSafeWater);
        Show("取水", "在空瓶子里装满雨水收集装置的安全水.");
    } else if (waterPuddle->HasOneOrMoreRemaining()) {
        // A puddle trades one for one: with 5 empty bottles, 4 stay empty and one unsafe bottle is
        // gained.
        waterPuddle->ReduceRemainingCountBy(1);
        emptyBottles->ReduceRemainingCountBy(1);
        bottleofUnsafeWater->IncreaseRemainingCountBy(1);
        Show("取水", "把空瓶子装满水。水坑里已经没有水了。");
    } else if (LocationHasWater()) {
        FillEveryEmptyBottle(*emptyBottles, *bottleofUnsafeWater);
        Show("取水", "用不安全的水装满空瓶子。");
    } else if (LocationHasSwampWater()) {
        // Swamp water goes to the same unsafe counter as lake or stream water; only the message
        // differs.
        FillEveryEmptyBottle(*emptyBottles, *bottleofUnsafeWater);
        Show("获取沼泽水", "用脏沼泽水装满空瓶子.");
    } else {
        Show("无水源", "这附近没有水源.");
    }
}

// Refusals here are notifications, not action screens, and both come before any counter changes.
// There is no falling back to a puddle or the location's water, as there is in CollectWater.
void CollectWaterHandler::CollectWaterFromRaincatcher() {
    GenericActionHandler& screen = ActionScreen(*this, genericActionHandler);
    if (emptyBottles->HasNothingRemaining()) {
        screen.ShowNotification("没有空瓶子.");
        return;
    }
    if (filledRainCatcher->HasNothingRemaining()) {
        screen.ShowNotification("雨水收集器里没有水。我需要等雨。");
        return;
    }
    filledRainCatcher->ReduceRemainingCountBy(1);
    FillEveryEmptyBottle(*emptyBottles, *bottleOfSafeWater);
    screen.ShowActionUI("取水", "在一个空瓶子里装上一个雨刷器的安全水。", 0);
}

}  // namespace TarnwickGame
