#include "outcomes/ShowPerishReason.h"

#include "engine/SceneObject.h"
#include "gamestate/GameStateHandler.h"

namespace TarnwickGame {

void ShowPerishReason::Reflect(Engine::TypeInfo<ShowPerishReason>& type) {
    type.Field("gamestate", &ShowPerishReason::gamestate)
        .Field("gameoverstateValue", &ShowPerishReason::gameoverstateValue)
        .Field("showGO", &ShowPerishReason::showGO);
}

void ShowPerishReason::Awake() {
    if (!gamestate) {
        LogMissing("gamestate");
    }
    if (!showGO) {
        LogMissing("showGO");
    }
}

void ShowPerishReason::Update() {
    if (gamestate && showGO && gamestate->GetGameOverReason() == gameoverstateValue &&
        !showGO->ActiveSelf()) {
        showGO->SetActive(true);
    }
}

}  // namespace TarnwickGame
