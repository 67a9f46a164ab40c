#pragma once
// A warning shown while the survivor's location has no water to collect (neither clear nor
// swamp water). The water comes from the current location, asked through the travel controller.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MoveToLocationHandler;

class ShowNoWaterSourceWarning : public Engine::Component {
public:
    Engine::SceneObject* showWarningGO = nullptr;
    MoveToLocationHandler* locationHandler = nullptr;

    static void Reflect(Engine::TypeInfo<ShowNoWaterSourceWarning>& type);

protected:
    void Update() override;
};

}  // namespace TarnwickGame
