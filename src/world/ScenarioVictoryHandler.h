#pragma once
// A short closing scene for the end of a scenario: the survivor's last words before going home.
// Nothing in the game calls it on its own; a scene binds it where it wants it played.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class CutSceneHandler;

class ScenarioVictoryHandler : public Engine::Component {
public:
    CutSceneHandler* cutsceneHandler = nullptr;

    static void Reflect(Engine::TypeInfo<ScenarioVictoryHandler>& type);

    void PlayCutScene();
};

}  // namespace TarnwickGame
