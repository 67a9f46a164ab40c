#include "core/SceneHandler.h"

#include <string>

#include "engine/Context.h"
#include "engine/Error.h"
#include "engine/SceneManager.h"

namespace TarnwickGame {

void SceneHandler::Reflect(Engine::TypeInfo<SceneHandler>& type) {
    type.Method("LoadRiverScenario", &SceneHandler::LoadRiverScenario);
    type.Method("LoadMainMenu", &SceneHandler::LoadMainMenu);
}

void SceneHandler::LoadRiverScenario() {
    LoadInBackground("survival");
}

void SceneHandler::LoadMainMenu() {
    LoadInBackground("mainmenu");
}

void SceneHandler::LoadInBackground(const char* sceneName) {
    auto* scenes = Ctx().Service<Engine::SceneManager>();
    if (!scenes) {
        throw Engine::Error(std::string("there is no scene manager to load the scene \"") +
                            sceneName + "\" with");
    }
    // A second press while the scene is on its way changes nothing.
    if (scenes->IsLoading()) {
        return;
    }
    // In the background: the button that called this belongs to the scene being replaced, so the
    // swap must not happen under its feet.
    scenes->LoadSceneAsync(sceneName);
}

}  // namespace TarnwickGame
