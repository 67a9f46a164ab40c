/*
 * Polls the game state once a frame and activates one object when the game-over reason equals the
 * configured value.
 */
#include "outcomes/ShowPerishReason.h"

#include "engine/SceneObject.h"
#include "gamestate/GameStateHandler.h"

namespace TarnwickGame {

void ShowPerishReason::Reflect(Engine::TypeInfo<ShowPerishReason>& type) {
    type.Field("gamestate", &ShowPerishReason::gamestate)
        .Required()
        .Field("gameoverstateValue", &ShowPerishReason::gameoverstateValue)
        .Field("showGO", &ShowPerishReason::showGO)
        .Required();
}

void ShowPerishReason::Update() {
    // The ActiveSelf test limits SetActive to frames in which the object is off.
    if (gamestate && showGO && gamestate->GetGameOverReason() == gameoverstateValue &&
        !showGO->ActiveSelf()) {
        showGO->SetActive(true);
    }
}

}  // namespace TarnwickGame
