#pragma once
// Makes the attempt at a recipe: asks the advertising bridge for its ad, refuses with a note of
// what is missing, and otherwise draws the outcome. Low energy may spoil the work, a success
// makes the product, and a failure may ruin the recipe's tool (which costs no time and keeps the
// materials) or else costs the materials and the time.
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class CraftingRecipe;
class GenericActionHandler;
class KnifeHandler;
class MultipleRemaining;

class CraftingRecipeHandler : public Engine::Component {
public:
    static constexpr const char* AD_REQUEST = "ShowYS";
    // Out of 99 draws from 1, this many spoil the work of a survivor low on energy.
    static constexpr int EXHAUSTED_FAILURES = 4;

    CraftingRecipe* selectedcraftingRecipe = nullptr;
    MultipleRemaining* energy = nullptr;
    Engine::SoundRef breakRequiredGearAudio;
    KnifeHandler* knifeHandler = nullptr;
    GenericActionHandler* genericActionHandler = nullptr;

    static void Reflect(Engine::TypeInfo<CraftingRecipeHandler>& type);

    void CraftRecipe();
    void CraftGivenRecipe(CraftingRecipe* recipe);
    void SelectCraftingRecipe(CraftingRecipe* recipe);
    void ShaveWood(CraftingRecipe* recipe);
    void NotifyStartedCrafting();

protected:
    void Awake() override;

private:
    void Craft(CraftingRecipe& recipe);
    bool IsExhausted() const;
};

}  // namespace TarnwickGame
