#pragma once
// Moves between the game's scenes from design-time button bindings: into the survival scene, and
// back to the main menu from the end-of-game screens.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class SceneHandler : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<SceneHandler>& type);

    void LoadRiverScenario();
    void LoadMainMenu();

private:
    void LoadInBackground(const char* sceneName);
};

}  // namespace TarnwickGame
