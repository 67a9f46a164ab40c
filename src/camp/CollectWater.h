#pragma once
// One water source the water screen offers, written like a small recipe: what must be at hand,
// what the filling uses up, what it gives and how long it takes. The rain catcher is one such
// source; taking its water may leave it empty.
#include <string>
#include <vector>

#include "core/RequiredGear.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class MultipleRemaining;

class CollectWater : public Engine::Component {
public:
    static constexpr int ODDS_OF_EMPTYING_RAINCATCHER = 30;

    int CollectTime = 30;
    std::string RecipeTitle;
    std::string RecipeDescription;
    bool isRaincatcher = false;
    MultipleRemaining* raincatcherFilledWithWater = nullptr;
    MultipleRemaining* emptyRaincatcher = nullptr;
    std::vector<RequiredGear> RequiresGear;
    std::vector<RequiredGear> ConsumesGear;
    MultipleRemaining* producesGear = nullptr;
    int amountToProduce = 1;
    bool fillAllEmptyBottles = false;

    static void Reflect(Engine::TypeInfo<CollectWater>& type);

    // Everything required and used up is at hand and there is room for what it gives.
    bool CanBeFilled() const;
    // "要求" line of the water screen: what is required, then what is used up.
    std::string ConsumesText() const;
    // Uses up what the source takes and adds what it gives.
    void Fill();
};

}  // namespace TarnwickGame
