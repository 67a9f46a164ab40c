/*
 * Sorts recipe objects into a craftable list and an unavailable list by moving them in the scene,
 * not by copying them. Populate checks the two references it cannot do without, then works in
 * three steps: the container for harder levels, the single recipes tied to an item, and the
 * container that is open to everyone. The last two steps do not depend on the difficulty.
 */
#include "gamestate/SpecialCraftingRecipes.h"

#include <string>

#include "core/GameDifficulty.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void SpecialCraftingRecipes::Reflect(Engine::TypeInfo<SpecialCraftingRecipes>& type) {
    type.Field("specialCraftingRecipes", &SpecialCraftingRecipes::specialCraftingRecipes);
    type.Field("canBeCraftedParentTransform", &SpecialCraftingRecipes::canBeCraftedParentTransform)
        .Required();
    type.Field("notAvailableForCraftingTransform",
               &SpecialCraftingRecipes::notAvailableForCraftingTransform)
        .Required();
    type.Field("survivorOrExtremeCraftingRecipesTransform",
               &SpecialCraftingRecipes::survivorOrExtremeCraftingRecipesTransform);
    type.Field("alwaysAvailableCraftingRecipesTransform",
               &SpecialCraftingRecipes::alwaysAvailableCraftingRecipesTransform);
    type.Field("gamedifficulty", &SpecialCraftingRecipes::gamedifficulty).Required();
    type.Method("Populate", &SpecialCraftingRecipes::Populate);
}

void SpecialCraftingRecipes::Populate() {
    // Both checks come before the first move, so a throw from them leaves every recipe where it
    // was.
    if (!canBeCraftedParentTransform) {
        throw Engine::Error(Name() + " has no canBeCraftedParentTransform to put recipes in");
    }
    if (!gamedifficulty) {
        throw Engine::Error(Name() + " has no gamedifficulty to choose recipes by");
    }
    // On camper difficulty this container is left untouched, so its recipes stay where they were.
    if (!gamedifficulty->IsCamperDifficulty()) {
        MoveAllToCraftable(survivorOrExtremeCraftingRecipesTransform,
                           "survivorOrExtremeCraftingRecipesTransform");
    }
    PlaceSpecialRecipes();
    MoveAllToCraftable(alwaysAvailableCraftingRecipesTransform,
                       "alwaysAvailableCraftingRecipesTransform");
}

void SpecialCraftingRecipes::MoveAllToCraftable(Engine::SceneObject* from, const char* setting) {
    // A container that is not set is skipped without a log; the setting name only serves the
    // message below.
    if (!from) {
        return;
    }
    // Taking the first child until none is left would never end if the craftable list were this
    // container or lay inside it.
    if (from == canBeCraftedParentTransform || canBeCraftedParentTransform->IsDescendantOf(from)) {
        Logger().Error(Name() + ": " + setting + " cannot hold the craftable recipes", &Object());
        return;
    }
    // SetParent takes the child out of this container, so index 0 is the next recipe each time;
    // counting an index up would skip every second one.
    while (from->ChildCount() > 0) {
        Engine::SceneObject* recipe = from->Child(0);
        Logger().Info("processing child:" + recipe->Name(), &Object());
        recipe->SetParent(canBeCraftedParentTransform, false);
    }
}

void SpecialCraftingRecipes::PlaceSpecialRecipes() {
    for (std::size_t i = 0; i < specialCraftingRecipes.size(); ++i) {
        const ShowSpecialCraftingRecipe& special = specialCraftingRecipes[i];
        Engine::SceneObject* recipe = special.GetRecipeUITransform();
        if (!recipe) {
            LogMissing("craftingRecipeUItransform of special recipe " + std::to_string(i));
            continue;
        }
        // This only logs: HasRequiredGear is then false and the recipe goes to the unavailable
        // list, if there is one.
        if (!special.requiredStartingGear) {
            LogMissing("requiredStartingGear of special recipe " + std::to_string(i));
        }
        if (special.HasRequiredGear()) {
            recipe->SetParent(canBeCraftedParentTransform, false);
        } else if (notAvailableForCraftingTransform) {
            recipe->SetParent(notAvailableForCraftingTransform, false);
        }
    }
}

}  // namespace TarnwickGame
