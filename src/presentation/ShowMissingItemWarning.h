#pragma once
// Warns that a required piece of gear is missing, until the thing needing it is built.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MultipleRemaining;

class ShowMissingItemWarning : public Engine::Component {
public:
    MultipleRemaining* hasbeenBuilt = nullptr;
    MultipleRemaining* requiresGear = nullptr;
    Engine::SceneObject* missingWarningGO = nullptr;

    static void Reflect(Engine::TypeInfo<ShowMissingItemWarning>& type);

protected:
    void Update() override;
};

}  // namespace TarnwickGame
