#pragma once
// Shows a finished part of the shelter while its counter has one.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MultipleRemaining;

class ShowCompletedShelterComponent : public Engine::Component {
public:
    MultipleRemaining* completedShelterComponent = nullptr;
    Engine::SceneObject* showGO = nullptr;

    static void Reflect(Engine::TypeInfo<ShowCompletedShelterComponent>& type);

protected:
    void Update() override;
};

}  // namespace TarnwickGame
