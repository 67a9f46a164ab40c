/*
 * Takes a game from an ending event to its saved, scored and announced end. Each ending method
 * first turns away a second ending through AlreadyOver, then records its reason in gameoverState
 * and calls HandleGameOver, which does the work the endings share. The reason must be set before
 * that call, because HandleGameOver branches on it. Deaths show their screen before the shared
 * work, victories after it. Exceptions from the highscores and the achievement step are caught and
 * logged, so the victory screen still follows.
 */
#include "gamestate/GameEnding.h"

#include <exception>

#include "core/GameDifficulty.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "gamestate/GameStateHandler.h"
#include "gamestate/PlayerProfile.h"
#include "outcomes/HighscoreHandler.h"
#include "world/Scenario.h"
#include "world/ScenarioHandler.h"

namespace TarnwickGame {

// A screen that is not set is logged under its setting's name, and the ending goes on without it.
void GameEnding::ShowScreen(Engine::SceneObject* screen, const char* setting) {
    if (screen) {
        screen->SetActive(true);
    } else {
        handler_.LogMissing(setting);
    }
}

bool GameEnding::AlreadyOver(const char* event) const {
    if (!handler_.GetIsGameOver()) {
        return false;
    }
    handler_.Logger().Warning(std::string("the game is already over, ignoring: ") + event,
                              &handler_.Object());
    return true;
}

// The three other deaths follow this pattern with their own screen and reason.
void GameEnding::OnGameOverDeathByVenom() {
    if (AlreadyOver("eventDeathByVenom")) {
        return;
    }
    ShowScreen(handler_.deathByPoisonGO, "deathByPoisonGO");
    handler_.gameoverState = GameStateHandler::GAMEOVER_LOST_BY_VENOM;
    HandleGameOver();
}

void GameEnding::OnEventDeathByConditionZero() {
    if (AlreadyOver("eventDeathByConditionZero")) {
        return;
    }
    ShowScreen(handler_.deathByConditionZeroGO, "deathByConditionZeroGO");
    handler_.gameoverState = GameStateHandler::GAMEOVER_LOST_BY_CONDITION_ZERO;
    HandleGameOver();
}

void GameEnding::OnGameOverDeathByDehydration() {
    if (AlreadyOver("eventDeathByHydration")) {
        return;
    }
    ShowScreen(handler_.deathByDehydrationGO, "deathByDehydrationGO");
    handler_.gameoverState = GameStateHandler::GAMEOVER_LOST_BY_DEHYDRATION;
    HandleGameOver();
}

void GameEnding::OnGameOverDeathByHypothermia() {
    if (AlreadyOver("eventDeathByBodyHeat")) {
        return;
    }
    ShowScreen(handler_.deathByBodyheatZeroGO, "deathByBodyheatZeroGO");
    handler_.gameoverState = GameStateHandler::GAMEOVER_LOST_BY_HYPOTHERMIA;
    HandleGameOver();
}

void GameEnding::OnTraveledToSafety() {
    if (AlreadyOver("EventSurvivedGameByTravelingToSafety")) {
        return;
    }
    handler_.gameoverState = GameStateHandler::GAMEOVER_WON_BY_REACHINGSAFETY;
    HandleGameOver();
    ShowScreen(handler_.victoryScreenGO, "victoryScreenGO");
    const int level =
        handler_.gameDifficulty ? handler_.gameDifficulty->GetCurrentDifficulty() : -1;
    const char* won =
        level == GameDifficulty::DIFFICULTY_LEVEL_CAMPER     ? "WonGameOnCamperDifficulty"
        : level == GameDifficulty::DIFFICULTY_LEVEL_SURVIVOR ? "WonGameOnSurvivorDifficulty"
        : level == GameDifficulty::DIFFICULTY_LEVEL_EXTREME  ? "WonGameOnExtremeDifficulty"
                                                             : nullptr;
    // With a level that matches none of the three, won stays null and no difficulty event is
    // raised; the victory itself already stands.
    if (won) {
        handler_.Bus().Raise(won, Engine::RaiseMode::ListenerOptional);
    }
}

// Differs from the travel ending in raising no difficulty event of its own; the achievement event
// still comes from HandleGameOver.
void GameEnding::OnRescuedByHelicopter() {
    if (AlreadyOver("EventSurvivedGameByHelicopterRescue")) {
        return;
    }
    handler_.gameoverState = GameStateHandler::GAMEOVER_WON_BY_HELICOPTERRESCUE;
    HandleGameOver();
    ShowScreen(handler_.victoryScreenGO, "victoryScreenGO");
}

void GameEnding::HandleGameOver() {
    GameStateHandler& h = handler_;
    PlayerProfile* profile = PlayerProfile::Instance(h.Ctx());
    // Only a lost game counts as a death, and the count is raised before the profile is saved
    // further down.
    if (!h.GetWonGame()) {
        if (profile) {
            profile->IncreaseDeathsCounter();
        } else {
            h.Logger().Warning("no player profile to count the death", &h.Object());
        }
    }
    h.Bus().Raise("GameOver");
    // The state is changed before the save because ContinueInfo recognises an ended game by the
    // saved playState; saved as still playing, the slot could be continued.
    h.playState = GameStateHandler::GAMESTATE_GAMEOVER;
    h.autoSaveIsEnabled = false;
    h.TrySaveGame();
    // The profile and the score written from here on take effect with the ended game's files,
    // as one: never a score, or a death counted, beside a slot that still says "playing".
    h.CollectSlotFiles(true);
    // The destructor ends the collecting on every way out of the method, including an exception
    // from the profile save, so that collecting is not left switched on.
    struct StopCollecting {
        GameStateHandler& h;
        ~StopCollecting() { h.CollectSlotFiles(false); }
    } stopCollecting{h};
    if (profile) {
        // The death and the play time must not wait for the next main menu: a player who quits
        // on the death screen would lose both.
        profile->SaveCurrentPlayerProfile();
    }
    // A helicopter rescue writes no score here; the other five endings update the highscores if a
    // handler is set.
    if (h.gameoverState == GameStateHandler::GAMEOVER_WON_BY_HELICOPTERRESCUE) {
        h.Logger().Warning("no helicopter rescue score saving at this point", &h.Object());
    } else if (h.highscoreHandler) {
        try {
            h.highscoreHandler->UpdateHighscoresOnGameOver();
        } catch (const std::exception& error) {
            // A damaged table must not keep the victory screen from showing.
            h.Logger().Error(std::string("highscores not updated: ") + error.what(), &h.Object());
        }
    } else {
        h.LogMissing("highscoreHandler");
    }
    // VictoryName throws for a scenario or level it has no word for, and that lands in the handler
    // below; a lost game skips this step.
    if (h.GetWonGame()) {
        try {
            UnlockAchievements();
        } catch (const std::exception& error) {
            // The game is over and saved; the victory screen still shows.
            h.Logger().Error(error.what(), &h.Object());
        }
    }
}

void GameEnding::UnlockAchievements() {
    GameStateHandler& h = handler_;
    const Scenario* scenario =
        h.scenarioHandler ? h.scenarioHandler->GetCurrentScenario() : nullptr;
    const int level = h.gameDifficulty ? h.gameDifficulty->GetCurrentDifficulty() : -1;
    // The finished name is raised as an event, so changing a word in VictoryName changes which
    // listeners hear it.
    h.Bus().Raise(VictoryName(scenario, h.WonByHelicopterRescue(), level));
}

std::string GameEnding::VictoryName(const Scenario* scenario, bool byHelicopterRescue,
                                    int difficulty) {
    // The tests run in order and the first match gives the word; a null scenario drops out before
    // any method is called on it.
    const char* scenarioWord = !scenario                  ? nullptr
                               : scenario->IsPikeLake()   ? "PikeLake"
                               : scenario->IsCanoeRiver() ? "CanoeRiver"
                               : scenario->IsMountains()  ? "Mountains"
                               : scenario->IsSwamp()      ? "Swamp"
                                                          : nullptr;
    if (!scenarioWord) {
        throw Engine::Error("scenario event name has not been defined");
    }
    const char* levelWord = difficulty == GameDifficulty::DIFFICULTY_LEVEL_CAMPER     ? "Easy"
                            : difficulty == GameDifficulty::DIFFICULTY_LEVEL_SURVIVOR ? "Normal"
                            : difficulty == GameDifficulty::DIFFICULTY_LEVEL_EXTREME  ? "Hard"
                                                                                      : nullptr;
    if (!levelWord) {
        throw Engine::Error("unlockAchievement difficulty has not been defined");
    }
    const char* kind = byHelicopterRescue ? "WinRescue" : "WinTravel";
    // Pike Lake, travel and the camper level give "PikeLakeWinTravelEasy".
    return std::string(scenarioWord) + kind + levelWord;
}

}  // namespace TarnwickGame
