#pragma once
// The hunting screen's one action: tracking until tracks are found, hunting once there are. The
// tracks found are the counter on this scene object; finding tracks adds one here.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MultipleRemaining;

class ShowProperHuntingAction : public Engine::Component {
public:
    Engine::SceneObject* trackingGO = nullptr;
    Engine::SceneObject* huntingGO = nullptr;

    static void Reflect(Engine::TypeInfo<ShowProperHuntingAction>& type);

protected:
    void Awake() override;

private:
    void OnFoundTracks();
    void OnLoadGame(int) { Decide(); }
    void Decide();

    MultipleRemaining* remaining = nullptr;
};

}  // namespace TarnwickGame
