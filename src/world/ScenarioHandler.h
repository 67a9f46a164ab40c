#pragma once
// The registry of the four scenarios and the way the game state controller sets one up for a new
// game, reloads it for a saved game and finds its locations by scene object name.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class GameDifficulty;
class GameTimeTicks;
class GenericActionHandler;
class MultipleRemaining;
class NextLocationGenerator;
class Scenario;
class ScenarioLocation;

class ScenarioHandler : public Engine::Component {
public:
    static constexpr int SCENARIO_ID_PIKELAKE = 1001;
    static constexpr int SCENARIO_ID_CANOE_RIVER = 1002;
    static constexpr int SCENARIO_ID_MOUNTAIN_CLIMBER = 1003;
    static constexpr int SCENARIO_ID_SWAMP = 1004;
    static constexpr int SURVIVOR_EXTRA_MILES = 15;  // draws 0..14
    static constexpr int EXTREME_EXTRA_MILES = 30;   // draws 0..29

    Scenario* currentScenario = nullptr;
    int currentscenarioId = 0;
    std::vector<Scenario*> scenarios;
    GameDifficulty* gamedifficulty = nullptr;
    NextLocationGenerator* nextLocationGenerator = nullptr;
    GameTimeTicks* gametime = nullptr;
    GenericActionHandler* actionHandler = nullptr;
    MultipleRemaining* milesFromSafety = nullptr;

    static void Reflect(Engine::TypeInfo<ScenarioHandler>& type);

    static bool IsValidScenarioId(int id) { return id > 1000 && id <= SCENARIO_ID_SWAMP; }

    void NewGame(int scenarioId);
    void LoadScenario(int scenarioId);
    void InitCurrentScenario();

    Scenario* GetScenarioById(int id) const;
    bool IsValidScenarioLocation(int scenarioId, const std::string& locationName) const;
    void SetCurrentLocationBySceneObjectName(const std::string& name);
    ScenarioLocation* GetLocationBySceneObjectName(const std::string& name) const;
    std::string GetCurrentLocationSceneObjectName() const;
    std::string GetCurrentLocationName() const;
    Scenario* GetCurrentScenario() const { return currentScenario; }
    int GetCurrentScenarioId() const { return currentscenarioId; }
    std::string GetCurrentScenarioName() const;
    const std::vector<Scenario*>& GetScenarios() const { return scenarios; }
    void SetCurrentScenarioId(int id) { currentscenarioId = id; }
    std::string GetScenarioNameByScenarioId(int id) const;
    bool GetShowDaysInsteadOfMilesTraveled() const;

    // The steps of a new game, and of a loaded one, one by one.
    void InitStartingLocationOnNewGame();
    void PopulateStartingLocationOnNewGame();
    void InitLocationGeneratorOnNewGame();
    void InitScenarioSpecificStartingConditions();
    void InitMilesFromSafety();
    void InitNextGreatLocationMilesOnNewGame();
    void PopulateLocationAfterLoadingGame();
    void InitLocationGeneratorOnLoadGame();
    // The objective is shown by the intro; these stay for the scene's bindings.
    void ShowScenarioObjectiveOnNewGame() {}
    void ShowScenarioObjectiveText() {}

private:
    Scenario& Current() const;
    NextLocationGenerator& Generator() const;
};

}  // namespace TarnwickGame
