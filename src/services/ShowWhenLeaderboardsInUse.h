#pragma once
// The leaderboards button: the working one while leaderboards are enabled and the player is
// signed in, else the greyed one.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class GooglePlayHandler;
class ToggleGooglePlaySetting;

class ShowWhenLeaderboardsInUse : public Engine::Component {
public:
    ToggleGooglePlaySetting* googlePlaySetting = nullptr;
    GooglePlayHandler* googleplay = nullptr;  // unset: the run's
    Engine::SceneObject* enabledButtonGO = nullptr;
    Engine::SceneObject* disabledButtonGO = nullptr;

    static void Reflect(Engine::TypeInfo<ShowWhenLeaderboardsInUse>& type);

protected:
    void Update() override;
};

}  // namespace TarnwickGame
