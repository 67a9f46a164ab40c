#pragma once
// A requirement for a number of one item (a recipe's ingredient, a water source's container).
// A plain record held in lists of design-time settings.
#include <string>

#include "core/MultipleRemaining.h"
#include "engine/SceneObject.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

struct RequiredGear {
    MultipleRemaining* gear = nullptr;
    int amount = 1;

    static void Reflect(Engine::TypeInfo<RequiredGear>& type);

    MultipleRemaining* GetRemaining() const { return gear; }
    // The queries below throw Engine::Error when no gear counter is set.
    Engine::SceneObject* GetRequiredGear() const;
    int GetRequiredAmount() const { return amount; }
    bool GetRequiresMultiple() const { return amount > 1; }
    bool GetCanBeCrafted() const;
    // "2 Stick": how many the requirement consumes, by the name the player reads (the item name,
    // else the object name).
    std::string GetConsumesText() const;
    // "3 Stick", or "10+ Stick" above ten: how many the survivor holds.
    std::string GetYouHaveText() const;

private:
    const MultipleRemaining& Gear() const;
};

}  // namespace TarnwickGame
