#pragma once
// A recipe's card on the crafting screen. What the recipe makes and needs is written once, when
// the card is first shown; what is held and how much of the product there is already follows the
// stock each time the card comes into view.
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

    static void Reflect(Engine::TypeInfo<PopulateCraftingRecipeUI>& type);

    void UpdateDynamicLabels();
    CraftingRecipe* GetCraftingRecipe() const { return craftingRecipe; }

protected:
    void Awake() override;
};

}  // namespace TarnwickGame
