#pragma once
// The travel screen's blocker: shown while the survivor carries more than allowed.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class IsCarryingTooMuch : public Engine::Component {
public:
    Engine::SceneObject* actionContainer = nullptr;
    Engine::SceneObject* notAvailableContainer = nullptr;

    static void Reflect(Engine::TypeInfo<IsCarryingTooMuch>& type);

    void SetBlocked(bool blocked);
};

}  // namespace TarnwickGame
