#pragma once
// Shows an object at night while no shelter has been built (the warning that the night will be
// spent in the open); hidden by day.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class GameTimeTicks;

class ShowIfNight : public Engine::Component {
public:
    GameTimeTicks* gametime = nullptr;
    Engine::SceneObject* showGO = nullptr;
    Engine::SceneObject* builtSheltersTransform = nullptr;

    static void Reflect(Engine::TypeInfo<ShowIfNight>& type);

protected:
    void Update() override;
};

}  // namespace TarnwickGame
