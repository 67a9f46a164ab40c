#include "gamestate/SaveAfterTimePasses.h"

#include "core/GameTimeTicks.h"
#include "engine/Context.h"
#include "engine/DataFolder.h"
#include "engine/SceneObject.h"
#include "gamestate/GameStateHandler.h"

namespace TarnwickGame {

void SaveAfterTimePasses::Reflect(Engine::TypeInfo<SaveAfterTimePasses>& type) {
    type.Field("gametime", &SaveAfterTimePasses::gametime).Required();
    type.Field("gamestate", &SaveAfterTimePasses::gamestate).Required();
}

void SaveAfterTimePasses::Update() {
    if (gametime->fastforwardminutes > 0) {
        spendingTime = true;
        return;
    }
    if (!spendingTime) {
        return;
    }
    spendingTime = false;
    // An action that ended the game was saved by the end itself. A simulated game's folder
    // outlives nothing: saving after each of its actions would only slow the simulator down.
    const Engine::DataFolder* folder = Ctx().Service<Engine::DataFolder>();
    if (gamestate->GetIsGameStatePlaying() && folder && !folder->IsThrowaway()) {
        gamestate->TrySaveGame();
    }
}

}  // namespace TarnwickGame
