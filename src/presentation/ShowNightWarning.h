#pragma once
// Shows the night warning once night has fallen; the screen that shows it is the one to close it.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class GameTimeTicks;

class ShowNightWarning : public Engine::Component {
public:
    GameTimeTicks* gametime = nullptr;
    Engine::SceneObject* nightwarningGO = nullptr;

    static void Reflect(Engine::TypeInfo<ShowNightWarning>& type);

protected:
    void Update() override;
};

}  // namespace TarnwickGame
