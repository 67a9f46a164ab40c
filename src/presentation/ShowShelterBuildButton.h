#pragma once
// Shows the shelter button while a shelter can be built or one stands.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MultipleRemaining;

class ShowShelterBuildButton : public Engine::Component {
public:
    MultipleRemaining* canBuildShelter = nullptr;
    MultipleRemaining* shelterRemaining = nullptr;
    Engine::SceneObject* enterShelterButtonGO = nullptr;

    static void Reflect(Engine::TypeInfo<ShowShelterBuildButton>& type);

protected:
    void Update() override;
};

}  // namespace TarnwickGame
