#pragma once
// One thing that can be made: the tools that must be at hand and stay, the materials used up,
// the product and how many of it, the time the work takes and its odds. The recipe answers
// whether it can be made now and what it needs; the crafting handler makes the attempt.
#include <string>
#include <vector>

#include "core/RequiredGear.h"
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class MultipleRemaining;

class CraftingRecipe : public Engine::Component {
public:
    int CraftingTime = 30;
    std::string RecipeTitle;
    std::string notifyAfterSuccessEventName;
    Engine::SoundRef craftingClip;
    std::string craftActionTitle;
    std::string craftActionDoneSuccessfullyText;
    std::string craftActionFailedText;
    std::string requiredGearBreaksText = "got ruined and is useless now.";
    int oddsOfSuccess = 50;
    int oddsOfBreakingRequiredGearOnFailure = 0;
    MultipleRemaining* requiredGearThatMightBreak = nullptr;
    MultipleRemaining* reducesSuccessOdds = nullptr;
    int reduceSuccessOddsBy = 0;
    std::vector<RequiredGear> RequiresGear;
    bool canFailIfNoEnergy = true;
    bool causesInjuries = false;
    bool consumesAllAvailableGear = false;
    std::vector<RequiredGear> ConsumesGear;
    MultipleRemaining* producesGear = nullptr;
    int amountToProduce = 1;

    static void Reflect(Engine::TypeInfo<CraftingRecipe>& type);

    // Every tool and material is at hand and there is room for one more of the product.
    bool GetCanBeCrafted() const;
    // "1 钻木, 2 木柴": the tools, then the materials.
    std::string GetConsumesText() const;
    // What of each is held now, in the same order.
    std::string GetYouHaveText() const;

    // Takes each material (all that is held of it, when the recipe uses up everything).
    void UseUpMaterials();
    // Adds what one success makes: the amount of the last material taken, when the recipe uses
    // up everything, else the set amount.
    void AddProduct();
    int GetAmountOfConsumed() const { return amountOfConsumed; }

private:
    template <class Text>
    std::string Joined(Text text) const;

    int amountOfConsumed = 0;
};

}  // namespace TarnwickGame
