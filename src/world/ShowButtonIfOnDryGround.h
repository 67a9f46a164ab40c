#pragma once
// A button shown only while the survivor stands on dry ground, following each populating.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MoveToLocationHandler;

class ShowButtonIfOnDryGround : public Engine::Component {
public:
    Engine::SceneObject* go = nullptr;
    MoveToLocationHandler* locationHandler = nullptr;

    static void Reflect(Engine::TypeInfo<ShowButtonIfOnDryGround>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCompletedPopulatingCurrentLocation();
};

}  // namespace TarnwickGame
