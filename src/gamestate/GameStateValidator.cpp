/*
 * Checks the difficulty and the current location held by the game state handler and reports what
 * fails. Validate runs both checks, and a failure in the first does not stop the second. Each
 * failure goes through SetErrorMessage to the log, the on-screen text and the error object.
 * Nothing is returned, so a caller cannot learn the outcome from these methods.
 */
#include "gamestate/GameStateValidator.h"

#include "core/GameDifficulty.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "gamestate/GameStateHandler.h"
#include "world/MoveToLocationHandler.h"

namespace TarnwickGame {

void GameStateValidator::Reflect(Engine::TypeInfo<GameStateValidator>& type) {
    type.Field("gameStateHandler", &GameStateValidator::gameStateHandler).Required();
    type.Field("failToLoadGameGO", &GameStateValidator::failToLoadGameGO).Required();
    type.Field("errorMessage", &GameStateValidator::errorMessage).Required();
    type.Method("ValidateDifficulty", &GameStateValidator::ValidateDifficulty);
    type.Method("ValidateCurrentLocation", &GameStateValidator::ValidateCurrentLocation);
    type.Method("Validate", &GameStateValidator::Validate);
    type.Method("SetErrorMessage", &GameStateValidator::SetErrorMessage);
}

// A missing handler throws instead of being shown as a failed check, because there is then no game
// state to judge.
GameStateHandler& GameStateValidator::Handler() const {
    if (!gameStateHandler) {
        throw Engine::Error(Name() + " has no gameStateHandler to check");
    }
    return *gameStateHandler;
}

void GameStateValidator::ValidateDifficulty() {
    GameStateHandler& handler = Handler();
    // A handler without a difficulty object is judged by the same check as a stored level.
    const int level = handler.gameDifficulty ? handler.gameDifficulty->GetCurrentDifficulty()
                                             : GameDifficulty::DIFFICULTY_NOT_SET;
    if (!GameDifficulty::ValidateDifficultyLevel(level)) {
        SetErrorMessage("difficulty is not valid: " + std::to_string(level));
    }
}

void GameStateValidator::ValidateCurrentLocation() {
    GameStateHandler& handler = Handler();
    if (!handler.locationHandler) {
        SetErrorMessage("location handler is not defined");
        // The next check dereferences the location handler, so this one has to end here.
        return;
    }
    if (!handler.locationHandler->HasCurrentLocation()) {
        SetErrorMessage("no valid current location");
    }
}

void GameStateValidator::Validate() {
    ValidateDifficulty();
    ValidateCurrentLocation();
}

void GameStateValidator::SetErrorMessage(const std::string& msg) {
    const std::string shown = "Error: " + msg;
    Logger().Error(shown, &Object());
    if (errorMessage) {
        // Replaces the earlier text: if both checks fail, the player reads the location message,
        // while the log has both.
        errorMessage->SetText(shown);
    }
    if (failToLoadGameGO) {
        failToLoadGameGO->SetActive(true);
    }
}

}  // namespace TarnwickGame
