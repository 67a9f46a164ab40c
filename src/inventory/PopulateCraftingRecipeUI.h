#pragma once
// A recipe's card on the crafting screen. What the recipe makes and needs is written once, when
// the card is first shown; what is held and how much of the product there is already follows the
// stock each time the card comes into view.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class CraftingRecipe;

class PopulateCraftingRecipeUI : public Engine::Component {
public:
    CraftingRecipe* craftingRecipe = nullptr;
    Engine::Text* itemTitle = nullptr;
    Engine::Text* itemDescription = nullptr;
    Engine::Text* craftingRequires = nullptr;
    Engine::Text* craftingTime = nullptr;
    Engine::Text* materialsAvailable = nullptr;
    Engine::Text* weight = nullptr;
    Engine::Text* inInventory = nullptr;
    // What the card says of the product, in place of the item's own description: for a recipe
    // that makes one kind of an item several things count as (a bark pot is one more water
    // bottle to the water screen).
    std::string productDescription;

    static void Reflect(Engine::TypeInfo<PopulateCraftingRecipeUI>& type);

    void UpdateDynamicLabels();
    CraftingRecipe* GetCraftingRecipe() const { return craftingRecipe; }

protected:
    void Awake() override;
};

}  // namespace TarnwickGame
