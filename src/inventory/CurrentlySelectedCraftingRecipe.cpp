/*
 * Keeps an index into the recipe cards and brings everything that depends on it into line. Setup
 * and both step methods follow one path: settle the index, take the card there, then refresh
 * labels, handler, buttons and note. The refresh works from the card pointer, not the index, so
 * TakeCardAtIndex has to run before it whenever the index moves.
 */
#include "inventory/CurrentlySelectedCraftingRecipe.h"

#include "core/WidgetSupport.h"
#include "engine/Engine.h"
#include "inventory/CraftingContentScroller.h"
#include "inventory/CraftingRecipe.h"
#include "inventory/CraftingRecipeHandler.h"
#include "inventory/PopulateCraftingRecipeUI.h"

namespace TarnwickGame {

void CurrentlySelectedCraftingRecipe::Reflect(
    Engine::TypeInfo<CurrentlySelectedCraftingRecipe>& type) {
    using C = CurrentlySelectedCraftingRecipe;
    type.Field("craftingContentScroller", &C::craftingContentScroller)
        .Field("currentlySelectedRecipeUI", &C::currentlySelectedRecipeUI)
        .Field("currentlySelectedRecipe", &C::currentlySelectedRecipe)
        .Field("indexOfSelectedRecipe", &C::indexOfSelectedRecipe)
        .Field("indexMax", &C::indexMax)
        .Field("craftableContent", &C::craftableContent)
        .Required()
        .Field("buttonScrollLeft", &C::buttonScrollLeft)
        .Field("buttonScrollRight", &C::buttonScrollRight)
        .Field("craftingRecipeHandler", &C::craftingRecipeHandler)
        .Field("craftingDisabled", &C::craftingDisabled)
        .Method("SelectNext", &C::SelectNext)
        .Method("SelectPrevious", &C::SelectPrevious)
        .Method("UpdateCurrentlySelectedRecipe", &C::UpdateCurrentlySelectedRecipe)
        .Listens("CompletedScenarioSetup", &C::OnCompletedScenarioSetup);
}

void CurrentlySelectedCraftingRecipe::OnCompletedScenarioSetup() {
    // Counted once the scenario is set up, and SelectNext relies on this stored limit. An empty
    // strip gives -1.
    indexMax = static_cast<int>(craftableContent->ChildCount()) - 1;
    // An index of 5 with three cards becomes 2. With no cards it becomes 0, never -1, because
    // TakeCardAtIndex casts it to an unsigned type.
    if (indexOfSelectedRecipe > indexMax) {
        indexOfSelectedRecipe = indexMax < 0 ? 0 : indexMax;
    }
    TakeCardAtIndex();
    UpdateCurrentlySelectedRecipe();
}

void CurrentlySelectedCraftingRecipe::TakeCardAtIndex() {
    // Cleared first, so an index without a card leaves null instead of the previous card.
    currentlySelectedRecipeUI = nullptr;
    if (indexOfSelectedRecipe < static_cast<int>(craftableContent->ChildCount())) {
        currentlySelectedRecipeUI =
            craftableContent->Child(static_cast<std::size_t>(indexOfSelectedRecipe))
                ->GetComponent<PopulateCraftingRecipeUI>();
    }
}

void CurrentlySelectedCraftingRecipe::SelectNext() {
    // At the last card nothing happens at all, so the strip and the index stay in step.
    if (indexOfSelectedRecipe >= indexMax) {
        return;
    }
    ++indexOfSelectedRecipe;
    // The scroller is optional; without it the selection still moves, just without the slide.
    if (craftingContentScroller) {
        craftingContentScroller->ScrollRight();
    }
    TakeCardAtIndex();
    UpdateCurrentlySelectedRecipe();
}

void CurrentlySelectedCraftingRecipe::SelectPrevious() {
    // Stops at the first card, which keeps the index from going negative.
    if (indexOfSelectedRecipe <= 0) {
        return;
    }
    --indexOfSelectedRecipe;
    if (craftingContentScroller) {
        craftingContentScroller->ScrollLeft();
    }
    TakeCardAtIndex();
    UpdateCurrentlySelectedRecipe();
}

void CurrentlySelectedCraftingRecipe::UpdateCurrentlySelectedRecipe() {
    CraftingRecipe* recipe = nullptr;
    if (currentlySelectedRecipeUI) {
        currentlySelectedRecipeUI->UpdateDynamicLabels();
        recipe = currentlySelectedRecipeUI->GetCraftingRecipe();
    }
    currentlySelectedRecipe = recipe;
    // Null is passed on as well, so the handler does not keep the previous recipe when no card is
    // in view; CraftRecipe then throws instead of making the wrong thing.
    if (craftingRecipeHandler) {
        craftingRecipeHandler->SelectCraftingRecipe(recipe);
    }
    // With three cards indexMax is 2: index 0 hides the left button, 1 shows both and 2 hides the
    // right one.
    const bool first = indexOfSelectedRecipe == 0;
    const bool last = !first && indexOfSelectedRecipe == indexMax;
    WidgetSupport::SetShown(buttonScrollLeft, !first);
    WidgetSupport::SetShown(buttonScrollRight, !last);
    // The null test must come first, since it guards the call. No recipe counts as one that cannot
    // be made.
    WidgetSupport::SetShown(craftingDisabled, !recipe || !recipe->GetCanBeCrafted());
}

}  // namespace TarnwickGame
