#pragma once
// The note on the fire screen that there is nothing to make fire with, decided each time it is
// enabled, and each time the button that opens a screen kept alive out of view asks.
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MultipleRemaining;

class NeedToolsToBuildFire : public Engine::Component {
public:
    std::vector<MultipleRemaining*> firecraftingtools;
    Engine::SceneObject* notoolsGO = nullptr;

    static void Reflect(Engine::TypeInfo<NeedToolsToBuildFire>& type);

    void UpdateNote();

protected:
    void OnEnable() override;
};

}  // namespace TarnwickGame
