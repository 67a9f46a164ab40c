/*
 * Turns a scenario id into the current scenario and passes that choice on to the travel
 * controller, the path generator and the milesFromSafety counter. A new game looks the scenario
 * up, places and populates the starting location, draws the first paths, then sets conditions and
 * distances. A load only looks the scenario up and hands it to the generator; the location and its
 * contents are restored through separate calls. After the lookup, the new-game steps reach the
 * scenario through Current(), which throws if there is none, while the name queries answer "---".
 */
#include "world/ScenarioHandler.h"

#include <string>

#include "actions/GenericActionHandler.h"
#include "core/GameDifficulty.h"
#include "core/GameTimeTicks.h"
#include "core/MultipleRemaining.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "world/MoveToLocationHandler.h"
#include "world/NextLocationGenerator.h"
#include "world/Scenario.h"
#include "world/ScenarioLocation.h"

namespace TarnwickGame {

// The strings are separate from the C++ identifiers, so renaming a member leaves its registered
// name as it was, including the odd casing of currentscenarioId.
void ScenarioHandler::Reflect(Engine::TypeInfo<ScenarioHandler>& type) {
    type.Field("currentScenario", &ScenarioHandler::currentScenario);
    type.Field("currentscenarioId", &ScenarioHandler::currentscenarioId);
    type.Field("scenarios", &ScenarioHandler::scenarios);
    type.Field("gamedifficulty", &ScenarioHandler::gamedifficulty);
    type.Field("nextLocationGenerator", &ScenarioHandler::nextLocationGenerator);
    type.Field("gametime", &ScenarioHandler::gametime);
    type.Field("actionHandler", &ScenarioHandler::actionHandler);
    type.Field("milesFromSafety", &ScenarioHandler::milesFromSafety);

    type.Method("NewGame", &ScenarioHandler::NewGame);
    type.Method("LoadScenario", &ScenarioHandler::LoadScenario);
    type.Method("InitCurrentScenario", &ScenarioHandler::InitCurrentScenario);
    type.Method("SetCurrentLocationBySceneObjectName",
                &ScenarioHandler::SetCurrentLocationBySceneObjectName);
}

// The id in the error tells a failed lookup from an id still at 0, the value before a scenario is
// chosen.
Scenario& ScenarioHandler::Current() const {
    if (!currentScenario) {
        throw Engine::Error("no current scenario (scenario id " +
                            std::to_string(currentscenarioId) + ")");
    }
    return *currentScenario;
}

NextLocationGenerator& ScenarioHandler::Generator() const {
    if (!nextLocationGenerator) {
        throw Engine::Error(Object().Name() + " has no nextLocationGenerator");
    }
    return *nextLocationGenerator;
}

// The order matters: the id must be stored before the lookup reads it, and the starting location
// must be current before it can be populated. An unknown id is only logged by the lookup; the next
// step then throws through Current().
void ScenarioHandler::NewGame(int scenarioId) {
    currentscenarioId = scenarioId;
    InitCurrentScenario();
    InitStartingLocationOnNewGame();
    PopulateStartingLocationOnNewGame();
    // The first pair of paths is drawn against the design-time distance counts, before the
    // scenario's own distances are set below.
    InitLocationGeneratorOnNewGame();
    InitScenarioSpecificStartingConditions();
    InitMilesFromSafety();
    InitNextGreatLocationMilesOnNewGame();
}

// Draws no paths and leaves milesFromSafety alone, so loading does not replace progress with fresh
// random values.
void ScenarioHandler::LoadScenario(int scenarioId) {
    currentscenarioId = scenarioId;
    InitCurrentScenario();
    InitLocationGeneratorOnLoadGame();
}

// An id of 0 is logged but still looked up. A failed lookup leaves currentScenario null rather
// than keeping the previous scenario.
void ScenarioHandler::InitCurrentScenario() {
    if (currentscenarioId == 0) {
        Logger().Error(
            "current scenario id is 0, that should not happen... gamestate handler should make it "
            "work better",
            &Object());
    }
    currentScenario = GetScenarioById(currentscenarioId);
    if (!currentScenario) {
        Logger().Error("current scenario is null, something gone terribly wrong", &Object());
        return;
    }
    currentScenario->UpdateScenarioBackgroundImage();
}

// Null entries are skipped and the first match wins, so a second scenario with the same id would
// never be found. Each call logs its result, hit or miss.
Scenario* ScenarioHandler::GetScenarioById(int id) const {
    for (Scenario* scenario : scenarios) {
        if (scenario && scenario->scenarioId == id) {
            Logger().Info("found scenario: " + scenario->Object().Name(), &Object());
            return scenario;
        }
    }
    Logger().Warning("couldn't find scenario using id:" + std::to_string(id), &Object());
    return nullptr;
}

// Checks a scenario and location pair without touching the current scenario, so it can be asked
// before anything is loaded.
bool ScenarioHandler::IsValidScenarioLocation(int scenarioId,
                                              const std::string& locationName) const {
    const Scenario* scenario = GetScenarioById(scenarioId);
    return scenario && scenario->LocationBySceneObjectNameExists(locationName);
}

// Throws on an unknown name before anything is set, so the previous location stays current.
// GetLocationBySceneObjectName is the variant that returns null instead.
void ScenarioHandler::SetCurrentLocationBySceneObjectName(const std::string& name) {
    Scenario& scenario = Current();
    ScenarioLocation* location = scenario.GetLocationBySceneObjectName(name);
    if (!location) {
        throw Engine::Error("could not find location by name:" + name +
                            ", scenario: " + scenario.Object().Name());
    }
    scenario.SetCurrentScenarioLocation(location);
}

ScenarioLocation* ScenarioHandler::GetLocationBySceneObjectName(const std::string& name) const {
    return currentScenario ? currentScenario->GetLocationBySceneObjectName(name) : nullptr;
}

std::string ScenarioHandler::GetCurrentLocationSceneObjectName() const {
    return currentScenario ? currentScenario->GetCurrentLocationSceneObjectName() : "---";
}

std::string ScenarioHandler::GetCurrentLocationName() const {
    return currentScenario ? currentScenario->GetCurrentLocationName() : "---";
}

std::string ScenarioHandler::GetCurrentScenarioName() const {
    return currentScenario ? currentScenario->scenarioName : "---";
}

std::string ScenarioHandler::GetScenarioNameByScenarioId(int id) const {
    if (const Scenario* scenario = GetScenarioById(id)) {
        return scenario->scenarioName;
    }
    Logger().Warning("failed to get scenario name by scenario id: " + std::to_string(id),
                     &Object());
    return "---";
}

bool ScenarioHandler::GetShowDaysInsteadOfMilesTraveled() const {
    return currentScenario && currentScenario->showDaysInsteadOfMilesTraveled;
}

void ScenarioHandler::InitStartingLocationOnNewGame() {
    Current().InitStartingLocation();
}

// Works on whatever location the travel controller holds as current, hence
// InitStartingLocationOnNewGame has to run first.
void ScenarioHandler::PopulateStartingLocationOnNewGame() {
    Scenario& scenario = Current();
    if (!scenario.moveToLocationHandler) {
        throw Engine::Error(scenario.Object().Name() + " has no moveToLocationHandler");
    }
    scenario.moveToLocationHandler->PopulateCurrentLocation();
}

void ScenarioHandler::InitLocationGeneratorOnNewGame() {
    NextLocationGenerator& generator = Generator();
    // The generator needs its scenario before it draws, or it would work from the one set earlier.
    generator.currentScenario = &Current();
    generator.GenerateNextPaths();
}

// Copies the pointer without going through Current(), so after a failed lookup the generator
// receives null and no error is thrown here.
void ScenarioHandler::InitLocationGeneratorOnLoadGame() {
    Generator().currentScenario = currentScenario;
}

void ScenarioHandler::InitScenarioSpecificStartingConditions() {
    Current().InitScenarioSpecificStartingConditions();
}

// Both pointers are checked before the draw, so a missing one throws with the counter unchanged.
// The result replaces the counter's value instead of adding to it.
void ScenarioHandler::InitMilesFromSafety() {
    Scenario& scenario = Current();
    if (!milesFromSafety) {
        throw Engine::Error(Object().Name() + " has no milesFromSafety counter");
    }
    if (!gamedifficulty) {
        throw Engine::Error(Object().Name() + " has no gamedifficulty");
    }
    int miles = 0;
    switch (gamedifficulty->GetCurrentDifficulty()) {
        case GameDifficulty::DIFFICULTY_LEVEL_PREPARED:
            miles = scenario.milesToWinOnEasy;
            break;
        case GameDifficulty::DIFFICULTY_LEVEL_SURVIVOR:
            // The upper bound is exclusive: with milesToWinOnTough at 10 the distance is 10 to 24.
            // The extreme case works the same way and gives 10 to 39 from a base of 10.
            miles = scenario.milesToWinOnTough + Rng().Range(0, SURVIVOR_EXTRA_MILES);
            break;
        case GameDifficulty::DIFFICULTY_LEVEL_EXTREME:
            miles = scenario.milesToWinOnExtreme + Rng().Range(0, EXTREME_EXTRA_MILES);
            break;
        // Returning here keeps the counter as it was; falling through would set it to 0 miles.
        default:
            Logger().Warning("miles from safety left unchanged: no difficulty level is set",
                             &Object());
            return;
    }
    milesFromSafety->SetRemainingCountTo(miles);
}

void ScenarioHandler::InitNextGreatLocationMilesOnNewGame() {
    Current().InitNextGreatLocationMilesOnNewGame();
}

// LoadScenario does not call this. The scenario must be loaded and its location made current
// first, since the travel controller fills its current location.
void ScenarioHandler::PopulateLocationAfterLoadingGame() {
    Scenario& scenario = Current();
    if (!scenario.moveToLocationHandler) {
        throw Engine::Error(scenario.Object().Name() + " has no moveToLocationHandler");
    }
    scenario.moveToLocationHandler->PopulateCurrentLocationOnContinueGame();
}

}  // namespace TarnwickGame
