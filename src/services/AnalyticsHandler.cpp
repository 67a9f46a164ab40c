/*
 * Turns scene events into named analytics events. The end of the scenario set-up, the end of a
 * game and the start of a day arrive through the event bus, while fire lighting is reported by a
 * named method. Each path gathers its values from the required references and ends in Send, which
 * drops the event if the context has no analytics service. Some events carry the difficulty as a
 * parameter, others have it as a prefix of their name.
 */
#include "services/AnalyticsHandler.h"

#include "core/GameDifficulty.h"
#include "core/MultipleRemaining.h"
#include "engine/Context.h"
#include "engine/Engine.h"
#include "engine/Error.h"
#include "engine/Prefs.h"
#include "gamestate/GameStateHandler.h"
#include "gamestate/PlayerSelectedStartingGear.h"
#include "gamestate/Version.h"
#include "world/ScenarioHandler.h"

namespace TarnwickGame {

void AnalyticsHandler::Reflect(Engine::TypeInfo<AnalyticsHandler>& type) {
    using T = AnalyticsHandler;
    type.Field("version", &T::version)
        .Required()
        .Field("difficulty", &T::difficulty)
        .Required()
        .Field("daysSurvived", &T::daysSurvived)
        .Required()
        .Field("scenarioHandler", &T::scenarioHandler)
        .Required()
        .Field("gameStateHandler", &T::gameStateHandler)
        .Required()
        .Method("StartFireUsingTool", &T::StartFireUsingTool)
        .Listens("CompletedScenarioSetup", &T::OnCompletedScenarioSetup)
        .Listens("GameOver", &T::OnGameOver)
        .Listens("DayBegins", &T::OnDayBegins);
}

void AnalyticsHandler::Send(const std::string& name, const AnalyticsParameters& parameters) const {
    // The service is looked up anew for each event, so one provided later is picked up without any
    // set-up here.
    if (AnalyticsService* service = Ctx().Service<AnalyticsService>()) {
        service->CustomEvent(name, parameters);
    }
}

int AnalyticsHandler::Level() const {
    return difficulty->GetCurrentDifficulty();
}

std::string AnalyticsHandler::LevelWord() const {
    return difficulty->GetDifficultyText();
}

int AnalyticsHandler::VersionNumber() const {
    return version->GetVersionNumber();
}

std::string AnalyticsHandler::ByDifficulty(int level, const std::string& what,
                                           const char* message) {
    // The hardest level's prefix is the starting value, so the last branch only has to reject
    // levels that are none of the three. For example, the camper level with "firecraft" gives
    // "PREPARED_firecraft".
    std::string prefix = "EXTREME_";
    if (level == GameDifficulty::DIFFICULTY_LEVEL_CAMPER) {
        prefix = "PREPARED_";
    } else if (level == GameDifficulty::DIFFICULTY_LEVEL_SURVIVOR) {
        prefix = "SURVIVOR_";
    } else if (level != GameDifficulty::DIFFICULTY_LEVEL_EXTREME) {
        throw Engine::Error(message);
    }
    return prefix + what;
}

void AnalyticsHandler::BegunNewGame(const std::string& scenarioName) {
    const PlayerSelectedStartingGear* gear = gameStateHandler->primaryStartingGear;
    // Without a starting gear the key is still sent, with an empty text, so the event keeps the
    // same three parameters.
    Send("NewGame", {{"startingGearName", gear ? gear->GetStartingGearName() : std::string()},
                     {"scenario", scenarioName},
                     {"difficulty", LevelWord()}});
}

void AnalyticsHandler::ContinuedGame(const std::string& scenarioName) {
    Send("ContinuedGame",
         {{"version", VersionNumber()}, {"difficulty", LevelWord()}, {"scenario", scenarioName}});
}

void AnalyticsHandler::NewGameSelectedStartingGear(const std::string& gearname) {
    // The level is checked before anything is sent: an unknown one throws out of this call and no
    // event goes out.
    Send(ByDifficulty(Level(), "startingGear", "NewGameSelectedStartingGear, no such difficulty"),
         {{"gear_name", gearname}});
}

void AnalyticsHandler::StartFireUsingTool(const std::string& tool) {
    Send(ByDifficulty(Level(), "firecraft", "StartFireUsingTool, no such difficulty"),
         {{"tool", tool}});
}

void AnalyticsHandler::SendGameOver(const char* name) {
    Send(name, {{"version", VersionNumber()}, {"difficulty", LevelWord()}});
}

void AnalyticsHandler::OnCompletedScenarioSetup() {
    const std::string scenario = scenarioHandler->GetCurrentScenarioName();
    Engine::Prefs* prefs = Ctx().Service<Engine::Prefs>();
    // A missing preferences service and an unset key both count as a continued game, since the
    // default is 0.
    const bool isNew = prefs && prefs->GetInt(GameStateHandler::PREFS_IS_NEW_GAME_SELECTED, 0) != 0;
    if (!isNew) {
        ContinuedGame(scenario);
        return;
    }
    // A new game can send two events: NewGame first, then the gear event with the difficulty in
    // its name. The second is left out when there is no starting gear.
    BegunNewGame(scenario);
    if (const PlayerSelectedStartingGear* gear = gameStateHandler->primaryStartingGear) {
        NewGameSelectedStartingGear(gear->GetStartingGearName());
    }
}

void AnalyticsHandler::OnGameOver() {
    // Reads the reason from the game state handler, so it has to be recorded there before GameOver
    // is raised.
    switch (gameStateHandler->GetGameOverReason()) {
        case GameStateHandler::GAMEOVER_LOST_BY_VENOM:
            GameOverLostByVenom();
            break;
        case GameStateHandler::GAMEOVER_LOST_BY_CONDITION_ZERO:
            GameOverLostByConditionZero();
            break;
        case GameStateHandler::GAMEOVER_LOST_BY_DEHYDRATION:
            GameOverLostByDehydration();
            break;
        case GameStateHandler::GAMEOVER_LOST_BY_HYPOTHERMIA:
            GameOverLostByHypothermia();
            break;
        case GameStateHandler::GAMEOVER_WON_BY_REACHINGSAFETY:
            GameOverWonByReachingSafety();
            break;
        case GameStateHandler::GAMEOVER_WON_BY_HELICOPTERRESCUE:
            GameOverWonByHelicopterRescue();
            break;
        // A reason without a case of its own sends no event from here.
        default:
            break;
    }
}

void AnalyticsHandler::OnDayBegins() {
    if (scenarioHandler->GetCurrentScenarioId() != ScenarioHandler::SCENARIO_ID_PIKELAKE) {
        return;
    }
    // Two names are used here rather than the three prefixes of ByDifficulty: every level other
    // than camper goes out under the survivor name, and no level throws.
    const char* name = Level() == GameDifficulty::DIFFICULTY_LEVEL_CAMPER
                           ? "pikeLakeNewDayCamper"
                           : "pikeLakeNewDaySurvivor";
    Send(name, {{"daysSurvived", daysSurvived->GetRemainingCount()}});
}

}  // namespace TarnwickGame
