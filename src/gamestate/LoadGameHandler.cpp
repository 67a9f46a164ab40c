/*
 * Stores the continue choice through the main menu handler's shared function, so that both
 * bindings write the same preference.
 */
#include "gamestate/LoadGameHandler.h"

#include "gamestate/NewGameOrLoadGameHandler.h"

namespace TarnwickGame {

void LoadGameHandler::Reflect(Engine::TypeInfo<LoadGameHandler>& type) {
    type.Method("ContinueExistingGame", &LoadGameHandler::ContinueExistingGame);
}

void LoadGameHandler::ContinueExistingGame() {
    NewGameOrLoadGameHandler::StoreContinueChoice(*this);
}

}  // namespace TarnwickGame
