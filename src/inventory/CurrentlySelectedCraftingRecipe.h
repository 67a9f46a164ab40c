#pragma once
// The crafting screen's browser: one recipe card in view at a time, the scroll buttons that move
// to the next or previous card (each hidden at its end of the strip), and the note shown while
// the recipe in view cannot be made. The recipe in view is the one the craft button makes.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class CraftingContentScroller;
class CraftingRecipe;
class CraftingRecipeHandler;
class PopulateCraftingRecipeUI;

class CurrentlySelectedCraftingRecipe : public Engine::Component {
public:
    CraftingContentScroller* craftingContentScroller = nullptr;
    PopulateCraftingRecipeUI* currentlySelectedRecipeUI = nullptr;
    CraftingRecipe* currentlySelectedRecipe = nullptr;
    int indexOfSelectedRecipe = 0;
    int indexMax = 0;
    Engine::SceneObject* craftableContent = nullptr;
    Engine::SceneObject* buttonScrollLeft = nullptr;
    Engine::SceneObject* buttonScrollRight = nullptr;
    CraftingRecipeHandler* craftingRecipeHandler = nullptr;
    Engine::SceneObject* craftingDisabled = nullptr;

    static void Reflect(Engine::TypeInfo<CurrentlySelectedCraftingRecipe>& type);

    void SelectNext();
    void SelectPrevious();
    // Brings the card in view up to date with the stock (bound to the screen's opening and to
    // the craft button, after the attempt).
    void UpdateCurrentlySelectedRecipe();

private:
    void OnCompletedScenarioSetup();
    void TakeCardAtIndex();
};

}  // namespace TarnwickGame
