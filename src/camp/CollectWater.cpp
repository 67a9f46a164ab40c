/*
 * Decides whether a water source can be used, describes its needs and carries out the exchange of
 * gear for water. Fill does not call CanBeFilled, so the caller has to ask first. RequiresGear is
 * only checked and listed, while ConsumesGear is also used up.
 */
#include "camp/CollectWater.h"

#include "core/MultipleRemaining.h"
#include "engine/Engine.h"

namespace TarnwickGame {

void CollectWater::Reflect(Engine::TypeInfo<CollectWater>& type) {
    using C = CollectWater;
    type.Field("CollectTime", &C::CollectTime)
        .Field("RecipeTitle", &C::RecipeTitle)
        .Field("RecipeDescription", &C::RecipeDescription)
        .Field("isRaincatcher", &C::isRaincatcher)
        .Field("raincatcherFilledWithWater", &C::raincatcherFilledWithWater)
        .Field("emptyRaincatcher", &C::emptyRaincatcher)
        .Field("RequiresGear", &C::RequiresGear)
        .Field("ConsumesGear", &C::ConsumesGear)
        .Field("producesGear", &C::producesGear)
        .Required()
        .Field("amountToProduce", &C::amountToProduce)
        .Field("fillAllEmptyBottles", &C::fillAllEmptyBottles);
}

// One entry that falls short settles the answer. Empty lists pass, leaving only the room for the
// product to decide; without a product the answer is false.
bool CollectWater::CanBeFilled() const {
    for (const auto* list : {&ConsumesGear, &RequiresGear}) {
        for (const RequiredGear& entry : *list) {
            if (!entry.GetCanBeCrafted()) {
                return false;
            }
        }
    }
    return producesGear && !producesGear->ReachedMaxRemaining();
}

std::string CollectWater::ConsumesText() const {
    std::string text;
    for (const auto* list : {&RequiresGear, &ConsumesGear}) {
        for (const RequiredGear& entry : *list) {
            text += entry.GetConsumesText() + ", ";
        }
    }
    // Cuts the last ", ". The size check keeps the subtraction from wrapping round when both lists
    // are empty.
    if (text.size() >= 3) {
        text.resize(text.size() - 2);
    }
    return text;
}

void CollectWater::Fill() {
    if (!producesGear) {
        throw Engine::Error(Object().Path() +
                            ": a water source without producesGear gives nothing");
    }
    if (fillAllEmptyBottles) {
        // The count is read before it is reduced, since it is also the yield: 4 empty bottles are
        // all taken and 4 filled ones added. amountToProduce plays no part in this mode.
        int last = 0;
        for (const RequiredGear& entry : ConsumesGear) {
            last = entry.GetRemaining() ? entry.GetRemaining()->GetRemainingCount() : 0;
            if (entry.GetRemaining()) {
                entry.GetRemaining()->ReduceRemainingCountBy(last);
            }
        }
        producesGear->IncreaseRemainingCountBy(last);
    } else {
        for (const RequiredGear& entry : ConsumesGear) {
            if (entry.GetRemaining()) {
                entry.GetRemaining()->ReduceRemainingCountBy(entry.GetRequiredAmount());
            }
        }
        producesGear->IncreaseRemainingCountBy(amountToProduce);
    }
    // Drawn only for a rain catcher, after the water is given: 29 turns a filled catcher into an
    // empty one, 30 leaves it filled.
    if (isRaincatcher && Rng().Range(0, 100) < ODDS_OF_EMPTYING_RAINCATCHER) {
        if (raincatcherFilledWithWater) {
            raincatcherFilledWithWater->ReduceRemainingCountBy(1);
        }
        if (emptyRaincatcher) {
            emptyRaincatcher->IncreaseRemainingCountBy(1);
        }
    }
}

}  // namespace TarnwickGame
