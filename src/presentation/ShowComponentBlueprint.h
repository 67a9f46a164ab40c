#pragma once
// Shows a shelter part's blueprint while it can be built and is not built yet.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MultipleRemaining;

class ShowComponentBlueprint : public Engine::Component {
public:
    MultipleRemaining* canBeBuilt = nullptr;
    MultipleRemaining* hasBeenBuilt = nullptr;
    Engine::SceneObject* componentBlueprint = nullptr;

    static void Reflect(Engine::TypeInfo<ShowComponentBlueprint>& type);

protected:
    void Update() override;
};

}  // namespace TarnwickGame
