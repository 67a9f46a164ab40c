/*
 * Turns all the unsafe water into safe water in one action and shows the outcome on the action
 * screen, with the minutes it takes and its sound. With nothing to boil, it shows the fail screen
 * and leaves the counts and the achievement event alone.
 */
#include "camp/BoilWaterHandler.h"

#include "actions/GenericActionHandler.h"
#include "core/MultipleRemaining.h"
#include "engine/Engine.h"
#include "presentation/TextHighlighter.h"
#include "world/UpperCase.h"

namespace TarnwickGame {

void BoilWaterHandler::Reflect(Engine::TypeInfo<BoilWaterHandler>& type) {
    using B = BoilWaterHandler;
    type.Field("unsafeWaterBottles", &B::unsafeWaterBottles)
        .Required()
        .Field("safeWaterBottles", &B::safeWaterBottles)
        .Required()
        .Field("genericActionHandler", &B::genericActionHandler)
        .Required()
        .Field("boilwaterclip", &B::boilwaterclip)
        .Method("BoilWater", &B::BoilWater)
        .Raises("AchievementBoiledWater");
}

void BoilWaterHandler::BoilWater() {
    if (unsafeWaterBottles->HasNothingRemaining()) {
        genericActionHandler->ShowFailScreen("我没有带任何不安全的水。");
        return;
    }
    // Read before the reduction, because both counters move by this same number.
    const int boiled = unsafeWaterBottles->GetRemainingCount();
    unsafeWaterBottles->ReduceRemainingCountBy(boiled);
    safeWaterBottles->IncreaseRemainingCountBy(boiled);
    // Read after the increase, so the message tells the whole safe stock: 2 bottles before and 3
    // boiled are told as 5.
    const int safe = safeWaterBottles->GetRemainingCount();
    const std::string bottles = safe == 1 ? "一瓶" : std::to_string(safe) + " 瓶";
    genericActionHandler->ShowActionUI("沸水",
                                       "净化了我所有不安全的水。我现在有了 " +
                                           TextHighlighter::GetHighlighted(UpperCase(bottles)) +
                                           " 装满纯净水.",
                                       BOILING_MINUTES, boilwaterclip);
    Bus().Raise("AchievementBoiledWater");
}

}  // namespace TarnwickGame
