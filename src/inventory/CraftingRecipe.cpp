/*
 * Answers whether a recipe can be made, words its needs, and moves its stock. The checks and texts
 * read both gear lists, while UseUpMaterials touches only the consumed one, so tools stay.
 * UseUpMaterials also records the amount taken, which AddProduct reads for recipes that use up
 * everything, so it has to run first.
 */
#include "inventory/CraftingRecipe.h"

#include <algorithm>

#include "core/MultipleRemaining.h"
#include "engine/Error.h"

namespace TarnwickGame {

void CraftingRecipe::Reflect(Engine::TypeInfo<CraftingRecipe>& type) {
    using R = CraftingRecipe;
    type.Field("CraftingTime", &R::CraftingTime)
        .Field("RecipeTitle", &R::RecipeTitle)
        .Field("notifyAfterSuccessEventName", &R::notifyAfterSuccessEventName)
        .Field("craftingClip", &R::craftingClip)
        .Field("craftActionTitle", &R::craftActionTitle)
        .Field("craftActionDoneSuccessfullyText", &R::craftActionDoneSuccessfullyText)
        .Field("craftActionFailedText", &R::craftActionFailedText)
        .Field("requiredGearBreaksText", &R::requiredGearBreaksText)
        .Field("oddsOfSuccess", &R::oddsOfSuccess)
        .Field("oddsOfBreakingRequiredGearOnFailure", &R::oddsOfBreakingRequiredGearOnFailure)
        .Field("requiredGearThatMightBreak", &R::requiredGearThatMightBreak)
        .Field("reducesSuccessOdds", &R::reducesSuccessOdds)
        .Field("reduceSuccessOddsBy", &R::reduceSuccessOddsBy)
        .Field("RequiresGear", &R::RequiresGear)
        .Field("canFailIfNoEnergy", &R::canFailIfNoEnergy)
        .Field("causesInjuries", &R::causesInjuries)
        .Field("consumesAllAvailableGear", &R::consumesAllAvailableGear)
        .Field("ConsumesGear", &R::ConsumesGear)
        .Field("producesGear", &R::producesGear)
        .Required()
        .Field("amountToProduce", &R::amountToProduce)
        .RaisesNamedBy("notifyAfterSuccessEventName", Engine::RaiseMode::ListenerOptional);
}

bool CraftingRecipe::GetCanBeCrafted() const {
    // A recipe without a product is a setup error, so it throws instead of answering false, which
    // would look like missing materials.
    if (!producesGear) {
        throw Engine::Error(Object().Path() + " has no producesGear to make");
    }
    const auto held = [](const RequiredGear& need) { return need.GetCanBeCrafted(); };
    // An empty list counts as satisfied, so a recipe without tools or materials depends only on
    // room for the product. Each entry is judged alone: a counter listed twice is not checked for
    // the sum.
    return std::all_of(ConsumesGear.begin(), ConsumesGear.end(), held) &&
           std::all_of(RequiresGear.begin(), RequiresGear.end(), held) &&
           !producesGear->ReachedMaxRemaining();
}

// Both public texts go through this one walk, so the needs and the holdings line up entry by
// entry. The template is defined here because its callers are all in this source file.
template <class Text>
std::string CraftingRecipe::Joined(Text text) const {
    std::string joined;
    for (const auto* list : {&RequiresGear, &ConsumesGear}) {
        for (const RequiredGear& need : *list) {
            joined += text(need) + ", ";
        }
    }
    // Removes the last ", " once at least one entry has text; with both lists empty there is
    // nothing to cut and the result stays empty.
    if (joined.size() >= 3) {
        joined.erase(joined.size() - 2);
    }
    return joined;
}

std::string CraftingRecipe::GetConsumesText() const {
    return Joined([](const RequiredGear& need) { return need.GetConsumesText(); });
}

std::string CraftingRecipe::GetYouHaveText() const {
    return Joined([](const RequiredGear& need) { return need.GetYouHaveText(); });
}

void CraftingRecipe::UseUpMaterials() {
    for (RequiredGear& need : ConsumesGear) {
        MultipleRemaining* material = need.GetRemaining();
        if (!material) {
            throw Engine::Error(Object().Path() + " has a material without its gear counter");
        }
        // The count has to be read before the reduction below changes it. Each pass overwrites the
        // member, so after the loop it holds the last material's amount: taking 3 and then 7
        // leaves 7.
        amountOfConsumed = consumesAllAvailableGear ? material->GetRemainingCount() : need.amount;
        material->ReduceRemainingCountBy(amountOfConsumed);
    }
}

void CraftingRecipe::AddProduct() {
    if (!producesGear) {
        throw Engine::Error(Object().Path() + " has no producesGear to make");
    }
    // If 7 of the last material were used up, 7 products are added and amountToProduce is ignored;
    // otherwise amountToProduce alone decides.
    producesGear->IncreaseRemainingCountBy(consumesAllAvailableGear ? amountOfConsumed
                                                                    : amountToProduce);
}

}  // namespace TarnwickGame
