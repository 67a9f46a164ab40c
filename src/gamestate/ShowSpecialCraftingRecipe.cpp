/*
 * Ties one recipe's UI object to the starting item that unlocks it.
 */
#include "gamestate/ShowSpecialCraftingRecipe.h"

#include "core/MultipleRemaining.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void ShowSpecialCraftingRecipe::Reflect(Engine::TypeInfo<ShowSpecialCraftingRecipe>& type) {
    type.Field("requiredStartingGear", &ShowSpecialCraftingRecipe::requiredStartingGear);
    type.Field("craftingRecipeUItransform", &ShowSpecialCraftingRecipe::craftingRecipeUItransform);
}

bool ShowSpecialCraftingRecipe::HasRequiredGear() const {
    // Without an item set the answer is false, so the recipe counts as locked, not free.
    return requiredStartingGear && requiredStartingGear->HasOneOrMoreRemaining();
}

}  // namespace TarnwickGame
