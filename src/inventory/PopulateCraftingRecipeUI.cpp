/*
 * Fills the text labels of one recipe card. Awake writes the fixed ones, then calls
 * UpdateDynamicLabels, which rewrites the stock-dependent ones and is also exposed by name through
 * Reflect. Both dereference craftingRecipe directly, relying on its Required mark.
 */
#include "inventory/PopulateCraftingRecipeUI.h"

#include <string>

#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "inventory/CraftingRecipe.h"
#include "world/UpperCase.h"

namespace TarnwickGame {

using WidgetSupport::SetLabel;

void PopulateCraftingRecipeUI::Reflect(Engine::TypeInfo<PopulateCraftingRecipeUI>& type) {
    using P = PopulateCraftingRecipeUI;
    type.Field("craftingRecipe", &P::craftingRecipe)
        .Required()
        .Field("itemTitle", &P::itemTitle)
        .Field("itemDescription", &P::itemDescription)
        .Field("craftingRequires", &P::craftingRequires)
        .Field("craftingTime", &P::craftingTime)
        .Field("materialsAvailable", &P::materialsAvailable)
        .Field("weight", &P::weight)
        .Field("inInventory", &P::inInventory)
        .Field("productDescription", &P::productDescription)
        .Method("UpdateDynamicLabels", &P::UpdateDynamicLabels);
}

void PopulateCraftingRecipeUI::Awake() {
    SetLabel(itemTitle, "制作 " + UpperCase(craftingRecipe->RecipeTitle));
    // The card's own text wins over the product's; with neither, the description label is left
    // untouched.
    if (!productDescription.empty()) {
        SetLabel(itemDescription, productDescription);
    } else if (MultipleRemaining* product = craftingRecipe->producesGear) {
        SetLabel(itemDescription, product->GetItemDescription());
    }
    SetLabel(craftingRequires, "要求: " + craftingRecipe->GetConsumesText());
    SetLabel(craftingTime, std::to_string(craftingRecipe->CraftingTime) + " 分钟");
    UpdateDynamicLabels();
}

void PopulateCraftingRecipeUI::UpdateDynamicLabels() {
    SetLabel(materialsAvailable, "我有: " + craftingRecipe->GetYouHaveText());
    MultipleRemaining* product = craftingRecipe->producesGear;
    // A recipe without gear still refreshes the materials above, but leaves weight and inInventory
    // as they are.
    if (!product) {
        return;
    }
    // Base space plus the extra for one remaining: 2 and 1 show 3, while a negative sum such as 1
    // and -2 shows 0.
    const int space = product->takesSpace + product->takesAdditionalSpacePerRemaining;
    SetLabel(weight, "占用空间: " + std::to_string(space < 0 ? 0 : space));
    const int held = product->GetRemainingCount();
    // Zero writes an empty text so that an earlier count does not linger.
    SetLabel(inInventory, held != 0 ? "已在库存中 (" + std::to_string(held) + ")" : std::string());
}

}  // namespace TarnwickGame
