/*
 * Writes the menu's choices as integers into the stored preferences; no scene is loaded here. A
 * new game sets the new-game flag and the scenario, the difficulty is stored by a separate call,
 * and continuing only clears the flag.
 */
#include "gamestate/NewGameOrLoadGameHandler.h"

#include "engine/Context.h"
#include "engine/Error.h"
#include "engine/Prefs.h"
#include "gamestate/GameStateHandler.h"

namespace TarnwickGame {

namespace {

// Takes the component as a parameter so that the static StoreContinueChoice can use it too, and
// the error names the component that asked.
Engine::Prefs& PrefsOf(const Engine::Component& from) {
    Engine::Prefs* prefs = from.Ctx().Service<Engine::Prefs>();
    if (!prefs) {
        throw Engine::Error(from.Name() + " cannot reach the stored preferences");
    }
    return *prefs;
}

}  // namespace

void NewGameOrLoadGameHandler::Reflect(Engine::TypeInfo<NewGameOrLoadGameHandler>& type) {
    using H = NewGameOrLoadGameHandler;
    type.Method("HitMainMenuButtonNewGameCampingTrip", &H::HitMainMenuButtonNewGameCampingTrip);
    type.Method("HitMainMenuButtonNewGameLostWoods", &H::HitMainMenuButtonNewGameLostWoods);
    type.Method("HitMainMenuButtonNewGameMountain", &H::HitMainMenuButtonNewGameMountain);
    type.Method("HitMainMenuButtonNewGameSwamp", &H::HitMainMenuButtonNewGameSwamp);
    type.Method("SelectDifficultyLevel01Camper", &H::SelectDifficultyLevel01Camper);
    type.Method("SelectDifficultyLevel02Survivor", &H::SelectDifficultyLevel02Survivor);
    type.Method("SelectDifficultyLevel03Extreme", &H::SelectDifficultyLevel03Extreme);
    type.Method("HitMainMenuButtonContinue", &H::HitMainMenuButtonContinue);
}

// The mountain button, for example, stores flag 1 and scenario 1003.
void NewGameOrLoadGameHandler::NewGame(int scenarioId) {
    Engine::Prefs& prefs = PrefsOf(*this);
    prefs.SetInt(GameStateHandler::PREFS_IS_NEW_GAME_SELECTED, 1);
    prefs.SetInt(GameStateHandler::PREFS_NEW_GAME_SCENARIOID, scenarioId);
}

// Touches neither the flag nor the scenario, so it may be called before or after NewGame.
void NewGameOrLoadGameHandler::Difficulty(int level) {
    PrefsOf(*this).SetInt(GameStateHandler::PREFS_STARTING_DIFFICULTY, level);
}

void NewGameOrLoadGameHandler::StoreContinueChoice(Engine::Component& from) {
    // The scenario and difficulty of an earlier choice stay stored; only the flag tells that they
    // were not chosen now.
    PrefsOf(from).SetInt(GameStateHandler::PREFS_IS_NEW_GAME_SELECTED, 0);
}

void NewGameOrLoadGameHandler::HitMainMenuButtonContinue() {
    StoreContinueChoice(*this);
}

}  // namespace TarnwickGame
