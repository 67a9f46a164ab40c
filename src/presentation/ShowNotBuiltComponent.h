#pragma once
// A shelter part as its blueprint until built and as the built part after; with the check on,
// the blueprint only while the part can be built.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MultipleRemaining;

class ShowNotBuiltComponent : public Engine::Component {
public:
    MultipleRemaining* hasBeenBuilt = nullptr;
    bool checkForCanBeBuilt = false;
    MultipleRemaining* canBeBuilt = nullptr;
    Engine::SceneObject* componentBlueprint = nullptr;
    Engine::SceneObject* componentBuilt = nullptr;

    static void Reflect(Engine::TypeInfo<ShowNotBuiltComponent>& type);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace TarnwickGame
