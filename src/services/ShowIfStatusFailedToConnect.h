#pragma once
// The sign-in corner: hidden while the slot does not use the online service; otherwise shown,
// with its sign-in button until the player is signed in. The connection holder is the one on its
// own object, else the run's.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class GooglePlayHandler;

class ShowIfStatusFailedToConnect : public Engine::Component {
public:
    Engine::SceneObject* buttonGO = nullptr;
    Engine::SceneObject* loginContainer = nullptr;

    static void Reflect(Engine::TypeInfo<ShowIfStatusFailedToConnect>& type);

protected:
    void Awake() override;
    void Update() override;

private:
    GooglePlayHandler* googleplay_ = nullptr;
};

}  // namespace TarnwickGame
