#pragma once
// Shows an object while a container holds anything.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MultipleRemaining;

class ShowIfHasChildren : public Engine::Component {
public:
    Engine::SceneObject* container = nullptr;
    Engine::SceneObject* showGO = nullptr;

    static void Reflect(Engine::TypeInfo<ShowIfHasChildren>& type);

protected:
    void Update() override;
};

}  // namespace TarnwickGame
