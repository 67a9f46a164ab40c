/*
 * Holds one scenario's settings and serves as the source of its locations. Random draws come from
 * the normal and great containers, lookups by name walk the locations container, and the current
 * location itself is kept by the travel controller, which this class only reads and sets. State
 * that changes between draws is small: the index of the last normal draw, which the alternative
 * draw depends on, and the offer counters on the great locations.
 */
#include "world/Scenario.h"

#include "core/MultipleRemaining.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "gamestate/InitRemainingOnNewGame.h"
#include "world/BackgroundImageHandler.h"
#include "world/MoveToLocationHandler.h"
#include "world/ScenarioHandler.h"
#include "world/ScenarioLocation.h"
#include "world/UpperCase.h"

namespace TarnwickGame {

void Scenario::Reflect(Engine::TypeInfo<Scenario>& type) {
    type.Field("moveToLocationHandler", &Scenario::moveToLocationHandler);
    type.Field("scenarioId", &Scenario::scenarioId);
    type.Field("scenarioName", &Scenario::scenarioName);
    type.Field("scenarioObjective", &Scenario::scenarioObjective);
    type.Field("assessScenarioSituationText", &Scenario::assessScenarioSituationText);
    type.Field("milesToWinOnEasy", &Scenario::milesToWinOnEasy);
    type.Field("milesToWinOnTough", &Scenario::milesToWinOnTough);
    type.Field("milesToWinOnExtreme", &Scenario::milesToWinOnExtreme);
    type.Field("rescueMinimumDays", &Scenario::rescueMinimumDays);
    type.Field("rescueCanArriveIfMilesWalkedLowerThan",
               &Scenario::rescueCanArriveIfMilesWalkedLowerThan);
    type.Field("scenarioSpecificStartingConditions", &Scenario::scenarioSpecificStartingConditions);
    type.Field("backgroundImageHandler", &Scenario::backgroundImageHandler);
    type.Field("scenarioBackgroundImage", &Scenario::scenarioBackgroundImage);
    type.Field("craftables", &Scenario::craftables);
    type.Field("startingLocation", &Scenario::startingLocation);
    type.Field("locationsContainer", &Scenario::locationsContainer);
    type.Field("normalLocationsContainer", &Scenario::normalLocationsContainer);
    type.Field("greatLocationsContainer", &Scenario::greatLocationsContainer);
    type.Field("finalLocation", &Scenario::finalLocation);
    type.Field("milesTraveled", &Scenario::milesTraveled);
    type.Field("nextGreatLocationMiles", &Scenario::nextGreatLocationMiles);
    type.Field("greatLocationEveryMiles", &Scenario::greatLocationEveryMiles);
    type.Field("easyDifficultyHasAreaMap", &Scenario::easyDifficultyHasAreaMap);
    type.Field("showDaysInsteadOfMilesTraveled", &Scenario::showDaysInsteadOfMilesTraveled);
    type.Field("rain", &Scenario::rain);
    type.Field("clearskyDays", &Scenario::clearskyDays);
    type.Field("wind", &Scenario::wind);
    type.Field("temperature", &Scenario::temperature);
    type.Field("boots", &Scenario::boots);
    type.Field("bodyheat", &Scenario::bodyheat);
    type.Field("hydration", &Scenario::hydration);
    type.Field("energy", &Scenario::energy);
    type.Field("stamina", &Scenario::stamina);
    type.Field("randomWound", &Scenario::randomWound);
    type.Field("initCamperDifficulty", &Scenario::initCamperDifficulty);
    type.Field("initSurvivorDifficulty", &Scenario::initSurvivorDifficulty);
    type.Field("initExtremeDifficulty", &Scenario::initExtremeDifficulty);
    type.Field("walkSound", &Scenario::walkSound);

    type.Method("InitScenarioSpecificStartingConditions",
                &Scenario::InitScenarioSpecificStartingConditions);
    type.Method("InitNextGreatLocationMilesOnNewGame",
                &Scenario::InitNextGreatLocationMilesOnNewGame);
    type.Method("UpdateScenarioBackgroundImage", &Scenario::UpdateScenarioBackgroundImage);
    type.Method("InitStartingLocation", &Scenario::InitStartingLocation);
}

// Only logs, so a badly set up scenario still loads. A missing starting location becomes an error
// later, when InitStartingLocation is called.
void Scenario::Awake() {
    if (scenarioId == 0) {
        Logger().Error(Object().Name() + ": a scenario id must not be 0", &Object());
    }
    if (!startingLocation) {
        Logger().Error("starting location should not be null", &Object());
    }
}

// This and the three tests below go by scenarioId alone, so the displayed name can change freely.
bool Scenario::IsPikeLake() const {
    return scenarioId == ScenarioHandler::SCENARIO_ID_PIKELAKE;
}
bool Scenario::IsCanoeRiver() const {
    return scenarioId == ScenarioHandler::SCENARIO_ID_CANOE_RIVER;
}
bool Scenario::IsMountains() const {
    return scenarioId == ScenarioHandler::SCENARIO_ID_MOUNTAIN_CLIMBER;
}
bool Scenario::IsSwamp() const {
    return scenarioId == ScenarioHandler::SCENARIO_ID_SWAMP;
}

std::string Scenario::GetScenarioNameAndoObjectiveText() const {
    return UpperCase(scenarioName) + "\n" + scenarioObjective;
}

// Compares names in upper case, so case does not matter. Only grandchildren of the container are
// searched: it holds groups and the groups hold locations. The first match wins, and the result is
// null both when nothing matches and when the matching object has no ScenarioLocation.
ScenarioLocation* Scenario::GetLocationBySceneObjectName(const std::string& name) const {
    if (!locationsContainer) {
        return nullptr;
    }
    const std::string wanted = UpperCase(name);
    for (const auto& group : locationsContainer->Children()) {
        for (const auto& child : group->Children()) {
            if (UpperCase(child->Name()) == wanted) {
                return child->GetComponent<ScenarioLocation>();
            }
        }
    }
    return nullptr;
}

// Walks the same two levels as the lookup above but tests the name alone. A true result therefore
// does not promise that the lookup returns a location, and callers must still check for null.
bool Scenario::LocationBySceneObjectNameExists(const std::string& name) const {
    const std::string wanted = UpperCase(name);
    Logger().Info("checking if location exists: " + wanted, &Object());
    if (locationsContainer) {
        for (const auto& group : locationsContainer->Children()) {
            for (const auto& child : group->Children()) {
                Logger().Info("* looping:" + child->Name(), &Object());
                if (UpperCase(child->Name()) == wanted) {
                    Logger().Info("found!!", &Object());
                    return true;
                }
            }
        }
    }
    Logger().Info("NOT found!?!?!!!", &Object());
    return false;
}

// The one place where a child index becomes a location for the normal draws. It throws instead of
// returning null, so callers may use the result unchecked; the text in what only names the
// container in the message.
ScenarioLocation* Scenario::LocationOfChild(Engine::SceneObject* container, int index,
                                            const char* what) const {
    // The negative test comes before the cast, which would turn -1 into a huge unsigned number.
    if (!container || index < 0 || static_cast<std::size_t>(index) >= container->ChildCount()) {
        throw Engine::Error(Object().Name() + " has no " + what + " to draw from");
    }
    Engine::SceneObject* child = container->Child(static_cast<std::size_t>(index));
    auto* location = child->GetComponent<ScenarioLocation>();
    if (!location) {
        throw Engine::Error(child->Path() + " in the " + what + " of " + Object().Name() +
                            " is not a location");
    }
    return location;
}

ScenarioLocation* Scenario::GetRandomNormalLocation() {
    const int count =
        normalLocationsContainer ? static_cast<int>(normalLocationsContainer->ChildCount()) : 0;
    // Stops before the dice, as an empty range has nothing to draw.
    if (count == 0) {
        throw Engine::Error(Object().Name() + " has no normal locations to draw from");
    }
    const int index = Rng().Range(0, count);
    // Remembered for GetRandomAlternativeLocation, and overwritten by every normal draw.
    previousRandomNormalLocationIndex = index;
    return LocationOfChild(normalLocationsContainer, index, "normal locations");
}

// Draws no dice despite the name: it returns the neighbour of the last normal draw. Index 4 gives
// 3, and index 0 gives 1 because there is nothing before it. With at least two locations the
// result is always a different child, so call it straight after the draw it should differ from.
ScenarioLocation* Scenario::GetRandomAlternativeLocation() const {
    const int count =
        normalLocationsContainer ? static_cast<int>(normalLocationsContainer->ChildCount()) : 0;
    int index = previousRandomNormalLocationIndex == 0 ? 1 : previousRandomNormalLocationIndex - 1;
    // Reached when only one location exists: 0 becomes 1, which is past the end, and falls back to
    // 0, so the same place is returned. With no locations LocationOfChild throws.
    if (index >= count) {
        index = 0;
    }
    return LocationOfChild(normalLocationsContainer, index, "normal locations");
}

// Changes state as well as choosing, since each call spends an offer. Call it only when the
// location will really be offered, and test GreatLocationsStillExist first, because an empty
// container throws.
ScenarioLocation* Scenario::GetRandomGreatLocation() {
    const int count =
        greatLocationsContainer ? static_cast<int>(greatLocationsContainer->ChildCount()) : 0;
    if (count == 0) {
        throw Engine::Error(Object().Name() + " has no great locations to draw from");
    }
    Engine::SceneObject* chosen =
        greatLocationsContainer->Child(static_cast<std::size_t>(Rng().Range(0, count)));
    ScenarioLocation* location = chosen->GetComponent<ScenarioLocation>();
    // Checked before the counter is touched, so a failed draw costs no offer.
    if (!location) {
        throw Engine::Error(chosen->Path() + " among the great locations is not a location");
    }
    // The great location's own counter holds the offers left; the last one takes it out.
    if (auto* offers = chosen->GetComponent<MultipleRemaining>()) {
        offers->ReduceRemainingCountBy(1);
    } else {
        // Without a counter the location is still returned, and no offer limit applies to it here.
        Logger().Warning(chosen->Name() + " has no counter of offers left", chosen);
    }
    return location;
}

// Counts the children left in the container, not the offers on their counters.
bool Scenario::GreatLocationsStillExist() const {
    return greatLocationsContainer && greatLocationsContainer->ChildCount() > 0;
}

// Runs every initialiser found on the direct children, in child order; deeper objects are not
// visited. A scenario without special conditions leaves the container unset, and that is not an
// error.
void Scenario::InitScenarioSpecificStartingConditions() {
    if (!scenarioSpecificStartingConditions) {
        return;
    }
    for (const auto& child : scenarioSpecificStartingConditions->Children()) {
        for (InitRemainingOnNewGame* init : child->GetComponents<InitRemainingOnNewGame>()) {
            init->InitValue();
        }
    }
}

// Starts a new game with the full distance, replacing whatever the counter held. With
// greatLocationEveryMiles at 30, for example, the counter is set to 30.
void Scenario::InitNextGreatLocationMilesOnNewGame() {
    if (!nextGreatLocationMiles) {
        throw Engine::Error(Object().Name() + " has no nextGreatLocationMiles counter");
    }
    nextGreatLocationMiles->SetRemainingCountTo(greatLocationEveryMiles);
}

// A missing handler costs only the picture, so it is a warning and not an exception.
void Scenario::UpdateScenarioBackgroundImage() {
    if (!backgroundImageHandler) {
        Logger().Warning(Object().Name() + " has no backgroundImageHandler", &Object());
        return;
    }
    backgroundImageHandler->SetCurrentBackgroundImage(scenarioBackgroundImage);
}

// Used by the setters, which cannot work without the controller. The name getters below test the
// pointer themselves, so they can answer before a game is under way.
MoveToLocationHandler& Scenario::TravelController() const {
    if (!moveToLocationHandler) {
        throw Engine::Error(Object().Name() + " has no moveToLocationHandler");
    }
    return *moveToLocationHandler;
}

// Gives the scene object's name, the kind the two name lookups accept, and "---" while there is no
// location.
std::string Scenario::GetCurrentLocationSceneObjectName() const {
    if (!moveToLocationHandler || !moveToLocationHandler->HasCurrentLocation()) {
        return "---";
    }
    return moveToLocationHandler->GetCurrentLocation()->Object().Name();
}

// Gives the location's own name, which need not match the object name and so should not be passed
// to the lookups.
std::string Scenario::GetCurrentLocationName() const {
    if (!moveToLocationHandler || !moveToLocationHandler->HasCurrentLocation()) {
        return "---";
    }
    return moveToLocationHandler->GetCurrentLocation()->GetLocationName();
}

// Only moves the pointer: nothing is populated and no event is raised here. Null is accepted and
// leaves the controller without a current location.
void Scenario::SetCurrentScenarioLocation(ScenarioLocation* location) {
    TravelController().SetCurrentLocation(location);
}

// Throws before touching the controller, so a failed call keeps the previous location.
void Scenario::InitStartingLocation() {
    if (!startingLocation) {
        throw Engine::Error("starting location should not be null");
    }
    TravelController().SetCurrentLocation(startingLocation);
}

}  // namespace TarnwickGame
