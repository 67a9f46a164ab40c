#pragma once
// The survival scene's analytics: how a game starts or continues, the starting gear, each
// fire-lighting attempt's tool, the way it ends, and each new day of the lake scenario. The
// events go to the context's analytics service under names and keys fixed letter for letter,
// because whoever reads the analytics knows them by those.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"
#include "services/AnalyticsService.h"

namespace TarnwickGame {

class GameDifficulty;
class GameStateHandler;
class MultipleRemaining;
class ScenarioHandler;
class Version;

class AnalyticsHandler : public Engine::Component {
public:
    Version* version = nullptr;
    GameDifficulty* difficulty = nullptr;
    MultipleRemaining* daysSurvived = nullptr;
    ScenarioHandler* scenarioHandler = nullptr;
    GameStateHandler* gameStateHandler = nullptr;

    static void Reflect(Engine::TypeInfo<AnalyticsHandler>& type);

    void BegunNewGame(const std::string& scenarioName);
    void ContinuedGame(const std::string& scenarioName);
    void NewGameSelectedStartingGear(const std::string& gearname);
    void StartFireUsingTool(const std::string& tool);
    void GameOverLostByVenom() { SendGameOver("GameOverLostByVenom"); }
    void GameOverLostByConditionZero() { SendGameOver("GameOverLostByConditionZero"); }
    void GameOverLostByDehydration() { SendGameOver("GameOverLostByDehydration"); }
    void GameOverLostByHypothermia() { SendGameOver("GameOverLostByHypothermia"); }
    void GameOverWonByReachingSafety() { SendGameOver("GameOverWonByReachingSafety"); }
    void GameOverWonByHelicopterRescue() { SendGameOver("GameOverWonByHelicopterRescue"); }

    // "PREPARED_" + what for the easiest level, "SURVIVOR_" the middle, "EXTREME_" the hardest;
    // throws Engine::Error with the message for any other level.
    static std::string ByDifficulty(int level, const std::string& what, const char* message);

private:
    // The scene's set-up is done: a new game or a continued one is reported.
    void OnCompletedScenarioSetup();
    // The cause of the ended game, as the controller recorded it.
    void OnGameOver();
    void OnDayBegins();
    void SendGameOver(const char* name);
    void Send(const std::string& name, const AnalyticsParameters& parameters) const;
    int Level() const;
    std::string LevelWord() const;
    int VersionNumber() const;
};

}  // namespace TarnwickGame
