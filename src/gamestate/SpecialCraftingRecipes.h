#pragma once
// Decides, once per set-up of a game, which crafting recipes the player may use: the recipes of
// the harder levels, the recipes that a starting item unlocks, and those always on offer. The
// decision is not revisited when an item is lost later in the same game.
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"
#include "gamestate/ShowSpecialCraftingRecipe.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class GameDifficulty;

class SpecialCraftingRecipes : public Engine::Component {
public:
    std::vector<ShowSpecialCraftingRecipe> specialCraftingRecipes;
    Engine::SceneObject* canBeCraftedParentTransform = nullptr;
    Engine::SceneObject* notAvailableForCraftingTransform = nullptr;
    Engine::SceneObject* survivorOrExtremeCraftingRecipesTransform = nullptr;
    Engine::SceneObject* alwaysAvailableCraftingRecipesTransform = nullptr;
    GameDifficulty* gamedifficulty = nullptr;

    static void Reflect(Engine::TypeInfo<SpecialCraftingRecipes>& type);

    void Populate();

private:
    // Moves every child of a container into the craftable list, keeping their order.
    void MoveAllToCraftable(Engine::SceneObject* from, const char* setting);
    void PlaceSpecialRecipes();
};

}  // namespace TarnwickGame
