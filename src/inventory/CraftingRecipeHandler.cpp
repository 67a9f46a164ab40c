/*
 * Runs a crafting attempt from the selected recipe to its outcome. The public entry points choose
 * the recipe and lead to Craft, which tests the possible outcomes in a fixed order and returns at
 * the first that applies. Each outcome shows its action screen first and changes the stock after.
 * The gear counters are the lasting record of the attempt; the handler itself keeps just the
 * selection.
 */
#include "inventory/CraftingRecipeHandler.h"

#include "camp/ActionScreenLookup.h"
#include "core/KnifeHandler.h"
#include "core/MultipleRemaining.h"
#include "engine/Engine.h"
#include "inventory/CraftingRecipe.h"
#include "services/AdvertisingBridge.h"
#include "survival/InclusiveDraw.h"

namespace TarnwickGame {

void CraftingRecipeHandler::Reflect(Engine::TypeInfo<CraftingRecipeHandler>& type) {
    using H = CraftingRecipeHandler;
    type.Field("selectedcraftingRecipe", &H::selectedcraftingRecipe)
        .Field("energy", &H::energy)
        .Required()
        .Field("breakRequiredGearAudio", &H::breakRequiredGearAudio)
        .Field("knifeHandler", &H::knifeHandler)
        .Field("genericActionHandler", &H::genericActionHandler)
        .Method("CraftRecipe", &H::CraftRecipe)
        .Method("CraftGivenRecipe", &H::CraftGivenRecipe)
        .Method("SelectCraftingRecipe", &H::SelectCraftingRecipe)
        .Method("ShaveWood", &H::ShaveWood)
        .Method("NotifyStartedCrafting", &H::NotifyStartedCrafting)
        .Raises("StartedCraftingItem");
}

void CraftingRecipeHandler::Awake() {
    genericActionHandler = FindActionScreen(*this, genericActionHandler);
}

void CraftingRecipeHandler::CraftRecipe() {
    if (!selectedcraftingRecipe) {
        throw Engine::Error(Object().Path() + " has no recipe selected to craft");
    }
    Craft(*selectedcraftingRecipe);
}

// Goes through the selection, so the given recipe stays selected afterwards and a later
// CraftRecipe repeats it.
void CraftingRecipeHandler::CraftGivenRecipe(CraftingRecipe* recipe) {
    SelectCraftingRecipe(recipe);
    CraftRecipe();
}

void CraftingRecipeHandler::SelectCraftingRecipe(CraftingRecipe* recipe) {
    selectedcraftingRecipe = recipe;
}

void CraftingRecipeHandler::ShaveWood(CraftingRecipe* recipe) {
    // A missing knife handler counts as having no blade. The refusal comes before the selection,
    // so the earlier recipe stays selected.
    if (!knifeHandler || !knifeHandler->HasKnifeOrAxe()) {
        ActionScreen(*this, genericActionHandler).ShowFailScreen("我需要一把刀或斧头来削木头。");
        return;
    }
    CraftGivenRecipe(recipe);
}

void CraftingRecipeHandler::NotifyStartedCrafting() {
    Bus().Raise("StartedCraftingItem");
}

// Without an energy counter the survivor never counts as exhausted.
bool CraftingRecipeHandler::IsExhausted() const {
    return energy && energy->IsLow();
}

void CraftingRecipeHandler::Craft(CraftingRecipe& recipe) {
    // The ad is only asked for; the attempt does not wait for it.
    AdvertisingBridge::Of(Ctx()).ShowAd(AD_REQUEST);
    GenericActionHandler& screen = ActionScreen(*this, genericActionHandler);
    const int minutes = recipe.CraftingTime;
    // Nothing has been drawn or taken yet, so a refusal costs neither time nor materials.
    if (!recipe.GetCanBeCrafted()) {
        screen.ShowNotification("我需要 " + recipe.GetConsumesText() + ". 我目前有 " +
                                recipe.GetYouHaveText());
        return;
    }
    Engine::Random& random = Rng();
    // The draw comes last, so a rested survivor, or a recipe that ignores energy, uses up no
    // random number. Draws 1 to 4 out of 99 fail, about 4%, and this happens before the recipe's
    // own odds are tried.
    if (recipe.canFailIfNoEnergy && IsExhausted() &&
        InclusiveDraw(random, 1, 99) <= EXHAUSTED_FAILURES) {
        screen.ShowActionUI(recipe.craftActionTitle,
                            "我没有卡路里来做好这件事. " + recipe.craftActionFailedText, minutes,
                            recipe.craftingClip);
        recipe.UseUpMaterials();
        return;
    }
    // Odds of 50 succeed on draws 1 to 50 out of 99, slightly over half. Odds of 99 or more cannot
    // fail here and odds of 0 cannot succeed.
    if (InclusiveDraw(random, 1, 99) <= recipe.oddsOfSuccess) {
        screen.ShowActionUI(recipe.craftActionTitle, recipe.craftActionDoneSuccessfullyText,
                            minutes, recipe.craftingClip);
        recipe.UseUpMaterials();
        // Must follow UseUpMaterials: a recipe that uses up everything makes as many as were just
        // taken.
        recipe.AddProduct();
        // Raised after both stock changes, so a listener that reads the counters finds the new
        // amounts. An empty name means the recipe announces nothing.
        if (!recipe.notifyAfterSuccessEventName.empty()) {
            Bus().Raise(recipe.notifyAfterSuccessEventName, Engine::RaiseMode::ListenerOptional);
        }
        return;
    }
    MultipleRemaining* tool = recipe.requiredGearThatMightBreak;
    // Reached only after a failed success draw. The draw starts at 0 and the comparison is strict,
    // so odds of 0 never break the tool.
    if (tool && random.Range(0, 100) < recipe.oddsOfBreakingRequiredGearOnFailure) {
        // A ruined tool ends the work at once: no time passes and the materials are kept.
        screen.ShowActionUI(recipe.craftActionTitle,
                            "失败... " + tool->GetItemName() + " 被毁了，现在没用了.", 0,
                            breakRequiredGearAudio);
        tool->ReduceRemainingCountBy(1);
        return;
    }
    screen.ShowActionUI(recipe.craftActionTitle, recipe.craftActionFailedText, minutes,
                        recipe.craftingClip);
    // An ordinary failure costs the full time and the same materials as a success.
    recipe.UseUpMaterials();
}

}  // namespace TarnwickGame
