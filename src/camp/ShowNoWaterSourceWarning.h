#pragma once
// The warning on the location page that there is no water to fill bottles from here.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class CollectWaterHandler;

class ShowNoWaterSourceWarning : public Engine::Component {
public:
    Engine::SceneObject* showWarningGO = nullptr;
    CollectWaterHandler* waterHandler = nullptr;

    static void Reflect(Engine::TypeInfo<ShowNoWaterSourceWarning>& type);

protected:
    void Update() override;
};

}  // namespace TarnwickGame
