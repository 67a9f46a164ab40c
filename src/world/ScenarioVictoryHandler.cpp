/*
 * Builds the closing scene in three steps on the required cutscene handler: begin, two lines at 1
 * and 2 seconds, then an end at 3, late enough that both lines have come first.
 */
#include "world/ScenarioVictoryHandler.h"

#include "presentation/CutSceneHandler.h"

namespace TarnwickGame {

void ScenarioVictoryHandler::Reflect(Engine::TypeInfo<ScenarioVictoryHandler>& type) {
    type.Field("cutsceneHandler", &ScenarioVictoryHandler::cutsceneHandler)
        .Required()
        .Method("PlayCutScene", &ScenarioVictoryHandler::PlayCutScene);
}

void ScenarioVictoryHandler::PlayCutScene() {
    cutsceneHandler->BeginCutscene();
    cutsceneHandler->AddDialogueAfterSeconds("露营 .", 1);
    cutsceneHandler->AddDialogueAfterSeconds("好吧。。。该回家了。", 2);
    cutsceneHandler->EndCutsceneWithoutShowingButtonAfterDelay(3);
}

}  // namespace TarnwickGame
