#pragma once
// An item that lasts only while the campfire burns (a torch lit from it): gone when the fire goes
// out, put back among the items not in play.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MultipleRemaining;

class DestroyWhenCampfireStopsBurning : public Engine::Component {
public:
    Engine::SceneObject* firecraftParent = nullptr;
    Engine::SceneObject* objectPool = nullptr;

    static void Reflect(Engine::TypeInfo<DestroyWhenCampfireStopsBurning>& type);

protected:
    void Awake() override;

private:
    void OnCampfireStoppedBurning();

    MultipleRemaining* item = nullptr;
};

}  // namespace TarnwickGame
