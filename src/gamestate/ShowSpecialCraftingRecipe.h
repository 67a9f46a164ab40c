#pragma once
// A crafting recipe that only opens when the game began with a certain item.
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MultipleRemaining;

struct ShowSpecialCraftingRecipe {
    MultipleRemaining* requiredStartingGear = nullptr;
    Engine::SceneObject* craftingRecipeUItransform = nullptr;

    static void Reflect(Engine::TypeInfo<ShowSpecialCraftingRecipe>& type);

    bool HasRequiredGear() const;
    Engine::SceneObject* GetRecipeUITransform() const { return craftingRecipeUItransform; }
};

}  // namespace TarnwickGame
