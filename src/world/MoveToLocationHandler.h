#pragma once
// The travel controller: holds the current location, populates it on every arrival (animals,
// fish, shelters, the arrival event, trap and action buttons, hardwood) and walks the survivor
// along one of the two offered paths. A walk is one synchronous step; the clock spends the minutes
// it announces over the following frames.
#include <string>

#include "engine/Component.h"
#include "engine/EventBus.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class DebugHandler;
class GameTimeTicks;
class GenericActionHandler;
class MultipleRemaining;
class NextLocationGenerator;
class NextLocationPath;
class Scenario;
class ScenarioHandler;
class ScenarioLocation;
class ShelterHandler;
class WalksoundHandler;

class MoveToLocationHandler : public Engine::Component {
public:
    static constexpr int MIN_WALK_HOURS = 3;
    static constexpr int MAX_WALK_HOURS = 6;

    // Location and populating.
    ScenarioLocation* currentLocation = nullptr;
    // Asked for the shelter choices of each arrival.
    ShelterHandler* shelterHandler = nullptr;
    Engine::SceneObject* snareTrapGO = nullptr;
    Engine::SceneObject* deadfallTrapGO = nullptr;
    Engine::SceneObject* birdTrapGO = nullptr;
    Engine::SceneObject* SecondaryActionsContainer = nullptr;
    Engine::SceneObject* PrimaryActionsContainer = nullptr;
    MultipleRemaining* hardwoodInThisLocation = nullptr;

    // Travel.
    DebugHandler* debugHandler = nullptr;
    WalksoundHandler* walksoundHandler = nullptr;
    NextLocationPath* pathA = nullptr;
    NextLocationPath* pathB = nullptr;
    NextLocationGenerator* locationGenerator = nullptr;
    ScenarioHandler* scenarioHandler = nullptr;
    GenericActionHandler* actionHandler = nullptr;
    GameTimeTicks* gametime = nullptr;
    MultipleRemaining* energy = nullptr;
    MultipleRemaining* milesFromSafety = nullptr;
    MultipleRemaining* milesTraveled = nullptr;
    MultipleRemaining* milesToNextGreatLocation = nullptr;
    MultipleRemaining* survivorCondition = nullptr;
    MultipleRemaining* woodenspear = nullptr;
    MultipleRemaining* huntingspear = nullptr;
    int oddsOfInjuringLegWhileMovingExhausted = 20;
    int oddsOfGettingLostAtNight = 50;
    Engine::SceneObject* victoryScreen = nullptr;
    Engine::SceneObject* secondPathGO = nullptr;

    static void Reflect(Engine::TypeInfo<MoveToLocationHandler>& type);

    // The current location; each query is safe while there is none.
    bool HasCurrentLocation() const { return currentLocation != nullptr; }
    ScenarioLocation* GetCurrentLocation() const { return currentLocation; }
    void SetCurrentLocation(ScenarioLocation* location) { currentLocation = location; }
    bool GetCurrentLocationHasWaterSource() const;
    bool GetCurrentLocationHasSwampWaterSource() const;
    bool GetCurrentLocationHasWood() const;
    bool GetCurrentLocationHasDryGround() const;
    bool CanFindResourcesWhenForaging() const;
    MultipleRemaining* FindBonusGearInCurrentLocation();

    // Populating.
    void PopulateCurrentLocation();
    void PopulateCurrentLocationOnContinueGame();
    void PopulateTraps();
    void PopulateSnareTrap();
    void PopulateDeadfallTrap();
    void PopulateBirdTrap();
    void PopulateAnimalHuntOption();
    void GenerateHardwood();
    void CompletePopulatingCurrentLocation();

    // Bound to the travel screen.
    void MoveThroughPathA();
    void MoveThroughPathB();
    void HideSecondLocationIfNeeded();
    void HideLocationInfoDuringNightTime();

    // The walk.
    void MoveToLocation(ScenarioLocation* newLocation);
    int GetWalkTookMinutes(ScenarioLocation* location);
    int GetWalkTimeEstimate(ScenarioLocation* location) const;
    bool HasWalkingStick() const;
    int GetRandomizedCloserToSafetyMiles(int miles);
    void IncreaseMilesTraveled(int miles);
    void ReduceMilesToNextGreatLocation(int miles);
    void ReduceMilesToSafety(int miles);
    std::string GetWalkingExhaustedText() const { return std::string(); }
    Scenario* GetCurrentScenario() const;
    void HandleVictory();
    void CompleteMoveToNextLocation();

protected:
    void Awake() override;

private:
    void MoveThroughPath(NextLocationPath* path, NextLocationPath* other, const char* name,
                         const char* otherName);
    // The walk's hours before clamping, without the random hour.
    int WalkHoursWithoutChance(const ScenarioLocation& location) const;
    // Energy lost to exhaustion; returns the injury text of the result ("" when unhurt).
    std::string RollExhaustion();
    // A counter the operation cannot go without; throws naming the setting when unset.
    MultipleRemaining& Counter(MultipleRemaining* counter, const char* setting) const;
    void InternEvents();

    Engine::EventId startedWalkingId;
    Engine::EventId ouchId;
    Engine::EventId completedMoveId;
    Engine::EventId victoryId;
    Engine::EventId completedPopulatingId;
};

}  // namespace TarnwickGame
