#include "core/SceneHandler.h"

#include "engine/Context.h"
#include "engine/Error.h"
#include "engine/SceneManager.h"

namespace TarnwickGame {

void SceneHandler::Reflect(Engine::TypeInfo<SceneHandler>& type) {
    type.Method("LoadRiverScenario", &SceneHandler::LoadRiverScenario);
}

void SceneHandler::LoadRiverScenario() {
    auto* scenes = Ctx().Service<Engine::SceneManager>();
    if (!scenes) {
        throw Engine::Error("there is no scene manager to load the survival scene with");
    }
    // A second press while the scene is on its way changes nothing.
    if (scenes->IsLoading()) {
        return;
    }
    // In the background: the button that called this belongs to the scene being replaced, so the
    // swap must not happen under its feet.
    scenes->LoadSceneAsync("survival");
}

}  // namespace TarnwickGame
