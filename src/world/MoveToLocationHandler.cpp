/*
 * Carries the player along one of two paths to the next location and sets that location up.
 * MoveThroughPathA and MoveThroughPathB both lead to MoveToLocation, which rolls for injury, works
 * out minutes and miles, updates the counters, shows the result and fills the new location; after
 * that new paths are generated. Reaching the final location raises the victory event instead. A
 * continued game only restores the buttons. Event ids are interned before the first one is raised.
 */
#include "world/MoveToLocationHandler.h"

#include <algorithm>
#include <string>

#include "actions/GenericActionHandler.h"
#include "camp/ShelterHandler.h"
#include "core/DebugHandler.h"
#include "core/GameTimeTicks.h"
#include "core/MultipleRemaining.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "presentation/TextHighlighter.h"
#include "world/NextLocationGenerator.h"
#include "world/NextLocationPath.h"
#include "world/Scenario.h"
#include "world/ScenarioHandler.h"
#include "world/ScenarioLocation.h"
#include "world/WalksoundHandler.h"

namespace TarnwickGame {

namespace {

constexpr const char* WALK_TITLE = "行走";
constexpr const char* NO_LOCATION =
    "move to location is null. is it possible that path was never generated?";

}  // namespace

void MoveToLocationHandler::Reflect(Engine::TypeInfo<MoveToLocationHandler>& type) {
    type.Field("currentLocation", &MoveToLocationHandler::currentLocation);
    type.Field("shelterHandler", &MoveToLocationHandler::shelterHandler);
    type.Field("snareTrapGO", &MoveToLocationHandler::snareTrapGO);
    type.Field("deadfallTrapGO", &MoveToLocationHandler::deadfallTrapGO);
    type.Field("birdTrapGO", &MoveToLocationHandler::birdTrapGO);
    type.Field("SecondaryActionsContainer", &MoveToLocationHandler::SecondaryActionsContainer);
    type.Field("PrimaryActionsContainer", &MoveToLocationHandler::PrimaryActionsContainer);
    type.Field("hardwoodInThisLocation", &MoveToLocationHandler::hardwoodInThisLocation);
    type.Field("debugHandler", &MoveToLocationHandler::debugHandler);
    type.Field("walksoundHandler", &MoveToLocationHandler::walksoundHandler);
    type.Field("pathA", &MoveToLocationHandler::pathA);
    type.Field("pathB", &MoveToLocationHandler::pathB);
    type.Field("locationGenerator", &MoveToLocationHandler::locationGenerator);
    type.Field("scenarioHandler", &MoveToLocationHandler::scenarioHandler);
    type.Field("actionHandler", &MoveToLocationHandler::actionHandler);
    type.Field("gametime", &MoveToLocationHandler::gametime);
    type.Field("energy", &MoveToLocationHandler::energy);
    type.Field("milesFromSafety", &MoveToLocationHandler::milesFromSafety);
    type.Field("milesTraveled", &MoveToLocationHandler::milesTraveled);
    type.Field("milesToNextGreatLocation", &MoveToLocationHandler::milesToNextGreatLocation);
    type.Field("survivorCondition", &MoveToLocationHandler::survivorCondition);
    type.Field("woodenspear", &MoveToLocationHandler::woodenspear);
    type.Field("huntingspear", &MoveToLocationHandler::huntingspear);
    type.Field("oddsOfInjuringLegWhileMovingExhausted",
               &MoveToLocationHandler::oddsOfInjuringLegWhileMovingExhausted);
    type.Field("oddsOfGettingLostAtNight", &MoveToLocationHandler::oddsOfGettingLostAtNight);
    type.Field("victoryScreen", &MoveToLocationHandler::victoryScreen);
    type.Field("secondPathGO", &MoveToLocationHandler::secondPathGO);

    type.Method("MoveThroughPathA", &MoveToLocationHandler::MoveThroughPathA);
    type.Method("MoveThroughPathB", &MoveToLocationHandler::MoveThroughPathB);
    type.Method("HideSecondLocationIfNeeded", &MoveToLocationHandler::HideSecondLocationIfNeeded);
    type.Method("HideLocationInfoDuringNightTime",
                &MoveToLocationHandler::HideLocationInfoDuringNightTime);
    type.Method("PopulateCurrentLocation", &MoveToLocationHandler::PopulateCurrentLocation);
    type.Method("PopulateCurrentLocationOnContinueGame",
                &MoveToLocationHandler::PopulateCurrentLocationOnContinueGame);

    type.Raises("StartedWalking");
    type.Raises("UnlockAchievementOuch", Engine::RaiseMode::ListenerOptional);
    type.Raises("CompletedMoveToNextLocation");
    type.Raises("EventSurvivedGameByTravelingToSafety");
    type.Raises("CompletedPopulatingCurrentLocation");
}

// A missing setting is reported by name here, and the methods that use it check it again when they
// run. The spears and shelterHandler are not listed, as the code runs without them.
void MoveToLocationHandler::Awake() {
    InternEvents();
    const std::pair<const void*, const char*> wanted[] = {
        {walksoundHandler, "walksoundHandler"},
        {pathA, "pathA"},
        {pathB, "pathB"},
        {locationGenerator, "locationGenerator"},
        {scenarioHandler, "scenarioHandler"},
        {actionHandler, "actionHandler"},
        {gametime, "gametime"},
        {energy, "energy"},
        {milesFromSafety, "milesFromSafety"},
        {milesTraveled, "milesTraveled"},
        {milesToNextGreatLocation, "milesToNextGreatLocation"},
        {survivorCondition, "survivorCondition"},
        {snareTrapGO, "snareTrapGO"},
        {deadfallTrapGO, "deadfallTrapGO"},
        {birdTrapGO, "birdTrapGO"},
        {hardwoodInThisLocation, "hardwoodInThisLocation"},
    };
    for (const auto& [setting, name] : wanted) {
        if (!setting) {
            LogMissing(name);
        }
    }
}

// The first id stands for all five: they are set together, so once it is valid there is nothing
// left to do. Calling this from several methods lets them work even before Awake.
void MoveToLocationHandler::InternEvents() {
    if (startedWalkingId.IsValid()) {
        return;
    }
    startedWalkingId = Bus().Intern("StartedWalking");
    ouchId = Bus().Intern("UnlockAchievementOuch");
    completedMoveId = Bus().Intern("CompletedMoveToNextLocation");
    victoryId = Bus().Intern("EventSurvivedGameByTravelingToSafety");
    completedPopulatingId = Bus().Intern("CompletedPopulatingCurrentLocation");
}

// Returns a reference, so callers need no null check of their own; setting is the field name put
// in the error.
MultipleRemaining& MoveToLocationHandler::Counter(MultipleRemaining* counter,
                                                  const char* setting) const {
    if (!counter) {
        throw Engine::Error(Object().Name() + " has no " + setting + " counter");
    }
    return *counter;
}

bool MoveToLocationHandler::GetCurrentLocationHasWaterSource() const {
    return currentLocation && currentLocation->GetHasWaterSource();
}

bool MoveToLocationHandler::GetCurrentLocationHasSwampWaterSource() const {
    return currentLocation && currentLocation->GetHasSwampWaterSource();
}

// With no current location, wood and dry ground are taken as present, whereas water and forage
// finds are taken as absent.
bool MoveToLocationHandler::GetCurrentLocationHasWood() const {
    return !currentLocation || currentLocation->GetHasWood();
}

bool MoveToLocationHandler::GetCurrentLocationHasDryGround() const {
    return !currentLocation || currentLocation->GetHasDryGround();
}

bool MoveToLocationHandler::CanFindResourcesWhenForaging() const {
    return currentLocation && currentLocation->CanFindResourcesWhenForaging();
}

MultipleRemaining* MoveToLocationHandler::FindBonusGearInCurrentLocation() {
    if (!currentLocation) {
        throw Engine::Error("cannot search for bonus gear: there is no current location");
    }
    return currentLocation->FindResourcesWhenForaging();
}

// Meant for arrival at a location: the generating steps run before the completed event goes out. A
// second call would draw the hardwood again, so a continued game has its own method.
void MoveToLocationHandler::PopulateCurrentLocation() {
    InternEvents();
    if (!currentLocation) {
        throw Engine::Error(
            "PopulateCurrentLocation - current location is null, this is not good.");
    }
    currentLocation->GenerateAnimalTracks();
    currentLocation->GenerateAnimalsToFish();
    if (shelterHandler) {
        shelterHandler->GenerateLocationShelterOptions();
    }
    currentLocation->NotifyEvent();
    PopulateTraps();
    PopulateAnimalHuntOption();
    GenerateHardwood();
    CompletePopulatingCurrentLocation();
}

// Leaves out the generating steps and NotifyEvent, so hardwood keeps the count it has. A current
// location is still needed, since PopulateSnareTrap throws without one.
void MoveToLocationHandler::PopulateCurrentLocationOnContinueGame() {
    InternEvents();
    PopulateTraps();
    PopulateAnimalHuntOption();
    CompletePopulatingCurrentLocation();
}

void MoveToLocationHandler::PopulateTraps() {
    PopulateSnareTrap();
    PopulateDeadfallTrap();
    PopulateBirdTrap();
}

// Throws on a missing button or location, which also stops PopulateTraps; the other two trap
// methods skip what is missing.
void MoveToLocationHandler::PopulateSnareTrap() {
    if (!snareTrapGO) {
        throw Engine::Error("snare trap is null, how this can be");
    }
    if (!currentLocation) {
        throw Engine::Error(
            "current location is null. cannot populate snare trap. this be no good.");
    }
    snareTrapGO->SetActive(currentLocation->snareTrapAvailable);
}

void MoveToLocationHandler::PopulateDeadfallTrap() {
    // A missing button was reported at first activation; the other buttons still follow.
    if (deadfallTrapGO && currentLocation) {
        deadfallTrapGO->SetActive(currentLocation->deadfallTrapAvailable);
    }
}

void MoveToLocationHandler::PopulateBirdTrap() {
    if (birdTrapGO && currentLocation) {
        birdTrapGO->SetActive(currentLocation->birdTrapAvailable);
    }
}

// Hides each direct child of the container and shows none; the container's own state is left
// alone.
void MoveToLocationHandler::PopulateAnimalHuntOption() {
    if (!SecondaryActionsContainer) {
        return;
    }
    for (std::size_t i = 0; i < SecondaryActionsContainer->ChildCount(); ++i) {
        SecondaryActionsContainer->Child(i)->SetActive(false);
    }
}

// The count is set, not added to, so nothing carries over from the last location. Where there is
// hardwood the draw is 0, 1 or 2, so the count can still be 0.
void MoveToLocationHandler::GenerateHardwood() {
    MultipleRemaining& hardwood = Counter(hardwoodInThisLocation, "hardwoodInThisLocation");
    const bool has = currentLocation && currentLocation->hasHardwood;
    hardwood.SetRemainingCountTo(has ? Rng().Range(0, 3) : 0);
}

void MoveToLocationHandler::CompletePopulatingCurrentLocation() {
    InternEvents();
    Bus().Raise(completedPopulatingId);
}

void MoveToLocationHandler::MoveThroughPathA() {
    MoveThroughPath(pathA, pathB, "A", "B");
}

void MoveToLocationHandler::MoveThroughPathB() {
    MoveThroughPath(pathB, pathA, "B", "A");
}

void MoveToLocationHandler::MoveThroughPath(NextLocationPath* path, NextLocationPath* other,
                                            const char* name, const char* otherName) {
    if (!path) {
        throw Engine::Error(Object().Name() + " has no path" + name);
    }
    // A path that is not initialized only causes warnings; the walk goes on and fails in
    // MoveToLocation if arriveToLocation is null.
    if (!path->pathInitCompleted) {
        Logger().Warning(std::string("Path ") + name + " has not been initialized!", &Object());
        if (!other || !other->pathInitCompleted) {
            Logger().Warning(std::string("...also path ") + otherName + " has not been initialized",
                             &Object());
        }
    }
    MoveToLocation(path->arriveToLocation);
    if (!locationGenerator) {
        throw Engine::Error(Object().Name() + " has no locationGenerator to draw new paths");
    }
    // Runs after the move, when the current location is already the new one, and also after a
    // victory, where MoveToLocation returns early.
    locationGenerator->GenerateNextPaths();
}

// Hides the second choice once no miles to safety are left. Without secondPathGO the counter is
// not looked at.
void MoveToLocationHandler::HideSecondLocationIfNeeded() {
    if (secondPathGO && Counter(milesFromSafety, "milesFromSafety").GetRemainingCount() <= 0) {
        secondPathGO->SetActive(false);
    }
}

// A missing gametime counts as day. Both paths are set on each call, so the day text comes back
// after a night.
void MoveToLocationHandler::HideLocationInfoDuringNightTime() {
    const bool night = gametime && gametime->IsNight();
    for (NextLocationPath* path : {pathA, pathB}) {
        if (!path) {
            continue;
        }
        if (night) {
            path->ShowNightTimeDescription();
        } else {
            path->ShowDayTimeDescription();
        }
    }
}

// A missing handler is logged and answered with null, which MoveToLocation turns into an error
// before the walk starts.
Scenario* MoveToLocationHandler::GetCurrentScenario() const {
    if (!scenarioHandler) {
        Logger().Error("scenario handler is NULL on moveToLocation", &Object());
        return nullptr;
    }
    return scenarioHandler->GetCurrentScenario();
}

void MoveToLocationHandler::HandleVictory() {
    InternEvents();
    Bus().Raise(victoryId);
    Logger().Info("victory!", &Object());
}

void MoveToLocationHandler::CompleteMoveToNextLocation() {
    InternEvents();
    Bus().Raise(completedMoveId);
}

bool MoveToLocationHandler::HasWalkingStick() const {
    return (woodenspear && woodenspear->HasOneOrMoreRemaining()) ||
           (huntingspear && huntingspear->HasOneOrMoreRemaining());
}

// The offset is -1, 0 or 1, so 5 miles become 4, 5 or 6. The floor of 1 keeps a short walk above
// zero: 1 mile gives 1 or 2.
int MoveToLocationHandler::GetRandomizedCloserToSafetyMiles(int miles) {
    return std::max(1, miles + Rng().Range(-1, 2));
}

void MoveToLocationHandler::IncreaseMilesTraveled(int miles) {
    Counter(milesTraveled, "milesTraveled").IncreaseRemainingCountBy(miles);
}

void MoveToLocationHandler::ReduceMilesToNextGreatLocation(int miles) {
    Counter(milesToNextGreatLocation, "milesToNextGreatLocation").ReduceRemainingCountBy(miles);
}

void MoveToLocationHandler::ReduceMilesToSafety(int miles) {
    Counter(milesFromSafety, "milesFromSafety").ReduceRemainingCountBy(miles);
}

// Adds up the part of the walk that needs no random draw. From travelHoursMin 3, night, low
// condition and low energy give 3 + 1 + 1 + 2 = 7. From 1, by day with both counters high, the sum
// is -1, so callers have to clamp it.
int MoveToLocationHandler::WalkHoursWithoutChance(const ScenarioLocation& location) const {
    int hours = location.travelHoursMin;
    if (gametime && gametime->IsNight()) {
        hours += 1;
    }
    const MultipleRemaining& condition = Counter(survivorCondition, "survivorCondition");
    // Thresholds that overlap apply both adjustments, as the settings ask.
    if (condition.IsLow()) {
        hours += 1;
    }
    if (condition.IsHigh()) {
        hours -= 1;
    }
    const MultipleRemaining& stamina = Counter(energy, "energy");
    if (stamina.IsLow()) {
        hours += 2;
    }
    if (stamina.IsHigh()) {
        hours -= 1;
    }
    return hours;
}

int MoveToLocationHandler::GetWalkTookMinutes(ScenarioLocation* location) {
    if (!location) {
        throw Engine::Error(NO_LOCATION);
    }
    const int chance = Rng().Range(0, 100) >= 50 ? 1 : 0;
    const int hours = WalkHoursWithoutChance(*location) + chance;
    // The limits are in hours, so clamping comes before the change to minutes: 4 hours within the
    // limits give 240.
    return std::clamp(hours, MIN_WALK_HOURS, MAX_WALK_HOURS) * 60;
}

// Leaves out the random extra hour, so the figure stays the same while time and counters stand
// still; the walk itself can take an hour more.
int MoveToLocationHandler::GetWalkTimeEstimate(ScenarioLocation* location) const {
    if (!location) {
        throw Engine::Error(NO_LOCATION);
    }
    return std::clamp(WalkHoursWithoutChance(*location), MIN_WALK_HOURS, MAX_WALK_HOURS) * 60;
}

// A stumble happens when energy is below the draw. At energy 100, draws 101 to 299 cause one, 199
// in 300; with a walking stick draws 101 to 149 do, 49 in 150. The returned text is empty if
// nothing happened. MoveToLocation has to intern ouchId before this runs.
std::string MoveToLocationHandler::RollExhaustion() {
    const int limit = HasWalkingStick() ? 150 : 300;
    const int balance = Rng().Range(0, limit);
    if (Counter(energy, "energy").GetRemainingCount() >= balance) {
        return std::string();
    }
    Bus().Raise(ouchId, Engine::RaiseMode::ListenerOptional);
    Counter(survivorCondition, "survivorCondition").ReduceRemainingCountBy(Rng().Range(10, 21));
    return "低热量使我步履蹒跚。我身上有瘀伤 " + TextHighlighter::GetHighlighted("条件") +
           " 情况变得更糟";
}

void MoveToLocationHandler::MoveToLocation(ScenarioLocation* newLocation) {
    InternEvents();
    if (!newLocation) {
        throw Engine::Error(NO_LOCATION);
    }
    if (!GetCurrentScenario()) {
        throw Engine::Error("for some reason CURRENT SCENARIO is NULL");
    }
    // The final location ends the walk before it begins: no counter is changed here and
    // currentLocation keeps its old value.
    if (newLocation->isFinalLocation) {
        HandleVictory();
        return;
    }
    if (!actionHandler) {
        throw Engine::Error(Object().Name() + " has no actionHandler to show the walk on");
    }
    // Every counter the walk touches is checked before the first change, so a scene that lacks
    // one fails without leaving half a walk behind.
    Counter(energy, "energy");
    Counter(survivorCondition, "survivorCondition");
    Counter(milesTraveled, "milesTraveled");
    Counter(milesFromSafety, "milesFromSafety");
    Counter(milesToNextGreatLocation, "milesToNextGreatLocation");
    Counter(hardwoodInThisLocation, "hardwoodInThisLocation");

    if (walksoundHandler) {
        walksoundHandler->PlayWalkSound();
    }
    Bus().Raise(startedWalkingId);

    // Comes before the walk time because a bruise lowers the survivor's condition, and a low
    // condition adds an hour in WalkHoursWithoutChance.
    const std::string injury = RollExhaustion();
    const int minutes = GetWalkTookMinutes(newLocation);
    const std::string name = newLocation->GetLocationName();
    const int miles = GetRandomizedCloserToSafetyMiles(newLocation->closerToSafetyMiles);

    bool lost = false;
    if (gametime && gametime->IsTotalDarkness()) {
        // The draw runs from 1 to 99, so odds of 0 never lose the way and odds of 99 or more do so
        // each time.
        lost = Rng().Range(1, 100) <= oddsOfGettingLostAtNight;
    }
    // Lost or not, the miles count as traveled; the two remaining distances go down only if the
    // way was kept.
    IncreaseMilesTraveled(miles);
    std::string result;
    if (lost) {
        result = "嗯.....在这样的黑暗中，我再也不确定方向了。我现在在 " + name + ". " + injury;
    } else {
        ReduceMilesToNextGreatLocation(miles);
        ReduceMilesToSafety(miles);
        result = "我走路" + std::to_string(miles) + " 英里 我现在在 " + name + ". " + injury;
    }
    actionHandler->ShowActionUI(WALK_TITLE, result, minutes);
    // A walk of 240 minutes takes 240 off energy. This follows the stumble roll and the walk time,
    // which both work with the energy from before the walk.
    energy->ReduceRemainingCountBy(minutes);
    // The location is set before PopulateCurrentLocation, which reads it. The completed move is
    // announced last, so its listeners run after the new location has been filled.
    SetCurrentLocation(newLocation);
    PopulateCurrentLocation();
    CompleteMoveToNextLocation();
}

}  // namespace TarnwickGame
