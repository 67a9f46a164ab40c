#pragma once
// Offers the wood-gathering action only where the location has wood, decided on every arrival.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MoveToLocationHandler;

class ShowGetWoodAction : public Engine::Component {
public:
    Engine::SceneObject* go = nullptr;
    MoveToLocationHandler* locationHandler = nullptr;

    static void Reflect(Engine::TypeInfo<ShowGetWoodAction>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCompletedPopulatingCurrentLocation();
};

}  // namespace TarnwickGame
