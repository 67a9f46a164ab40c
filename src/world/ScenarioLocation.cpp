/*
 * Makes the random draws for one location: which animal is met, what foraging turns up, how long
 * the walk takes and how many fish are added. The outcomes are written into the counters that the
 * location's lists point to, so repeated calls add up. Empty lists end a draw early, and null
 * entries are tolerated. Arrival can also raise an event whose name is set per location.
 */
#include "world/ScenarioLocation.h"

#include "core/MultipleRemaining.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "wildlife/HuntAnimal.h"
#include "world/UpperCase.h"

namespace TarnwickGame {

// Registered names are plain strings and do not follow a renamed member. A new field needs its own
// line here to be registered.
void ScenarioLocation::Reflect(Engine::TypeInfo<ScenarioLocation>& type) {
    type.Field("locationName", &ScenarioLocation::locationName);
    type.Field("description", &ScenarioLocation::description);
    type.Field("isFinalLocation", &ScenarioLocation::isFinalLocation);
    type.Field("isPossibleRescueLocation", &ScenarioLocation::isPossibleRescueLocation);
    type.Field("weaknessesDescription", &ScenarioLocation::weaknessesDescription);
    type.Field("oddsOfWind", &ScenarioLocation::oddsOfWind);
    type.Field("closerToSafetyMiles", &ScenarioLocation::closerToSafetyMiles);
    type.Field("travelHoursMin", &ScenarioLocation::travelHoursMin);
    type.Field("possibleNextLocations", &ScenarioLocation::possibleNextLocations);
    type.Field("hasDryGround", &ScenarioLocation::hasDryGround);
    type.Field("hasHardwood", &ScenarioLocation::hasHardwood);
    type.Field("shelterAction", &ScenarioLocation::shelterAction);
    type.Field("fireAction", &ScenarioLocation::fireAction);
    type.Field("getWaterAction", &ScenarioLocation::getWaterAction);
    type.Field("getSwampWaterAction", &ScenarioLocation::getSwampWaterAction);
    type.Field("exploreAction", &ScenarioLocation::exploreAction);
    type.Field("getWoodAction", &ScenarioLocation::getWoodAction);
    type.Field("craftingAction", &ScenarioLocation::craftingAction);
    type.Field("inventoryAction", &ScenarioLocation::inventoryAction);
    type.Field("travelAction", &ScenarioLocation::travelAction);
    type.Field("trapsAction", &ScenarioLocation::trapsAction);
    type.Field("gatherBerriesAction", &ScenarioLocation::gatherBerriesAction);
    type.Field("huntAction", &ScenarioLocation::huntAction);
    type.Field("leanToShelterCanBeBuilt", &ScenarioLocation::leanToShelterCanBeBuilt);
    type.Field("debrisHutShelterCanBeBuilt", &ScenarioLocation::debrisHutShelterCanBeBuilt);
    type.Field("caveShelterAvailable", &ScenarioLocation::caveShelterAvailable);
    type.Field("teepeeShelterAvailable", &ScenarioLocation::teepeeShelterAvailable);
    type.Field("platformShelterCanBeBuilt", &ScenarioLocation::platformShelterCanBeBuilt);
    type.Field("carShelterAvailable", &ScenarioLocation::carShelterAvailable);
    type.Field("oddsOfAnimalsToAppear", &ScenarioLocation::oddsOfAnimalsToAppear);
    type.Field("animalsToTrackOrHunt", &ScenarioLocation::animalsToTrackOrHunt);
    type.Field("moreFishAppearsOnMorning", &ScenarioLocation::moreFishAppearsOnMorning);
    type.Field("animalsToFish", &ScenarioLocation::animalsToFish);
    type.Field("findResourcesWhenForaging", &ScenarioLocation::findResourcesWhenForaging);
    type.Field("snareTrapAvailable", &ScenarioLocation::snareTrapAvailable);
    type.Field("deadfallTrapAvailable", &ScenarioLocation::deadfallTrapAvailable);
    type.Field("birdTrapAvailable", &ScenarioLocation::birdTrapAvailable);
    type.Field("hasWaterSource", &ScenarioLocation::hasWaterSource);
    type.Field("hasSwampWaterSource", &ScenarioLocation::hasSwampWaterSource);
    type.Field("notifyOnArrival", &ScenarioLocation::notifyOnArrival);
    type.Field("notifyEventNameOnArrival", &ScenarioLocation::notifyEventNameOnArrival);

    type.Method("GenerateAnimalTracks", &ScenarioLocation::GenerateAnimalTracks);
    type.Method("GenerateAnimalsToFish", &ScenarioLocation::GenerateAnimalsToFish);
    type.Method("NotifyEvent", &ScenarioLocation::NotifyEvent);
    // Ties the event to the two fields NotifyEvent reads: the first holds the event's name, the
    // last is the switch that allows it. Keep this in step with NotifyEvent.
    type.RaisesNamedBy("notifyEventNameOnArrival", Engine::RaiseMode::ListenerRequired,
                       "notifyOnArrival");
}

// Returns an upper-case copy; locationName keeps its own casing.
std::string ScenarioLocation::GetLocationName() const {
    return UpperCase(locationName);
}

// Null means an empty list or a null entry, so callers must check. Listing an animal twice among
// three entries gives it two of the three indices.
HuntAnimal* ScenarioLocation::GetRandomAnimalToHunt() {
    if (animalsToTrackOrHunt.empty()) {
        return nullptr;
    }
    return animalsToTrackOrHunt[Rng().Range(0, static_cast<int>(animalsToTrackOrHunt.size()))];
}

MultipleRemaining* ScenarioLocation::FindResourcesWhenForaging() {
    if (findResourcesWhenForaging.empty()) {
        return nullptr;
    }
    const int pick = Rng().Range(0, static_cast<int>(findResourcesWhenForaging.size()));
    MultipleRemaining* found = findResourcesWhenForaging[pick];
    // A null entry is returned as null, which looks to the caller the same as an empty list.
    if (found) {
        found->IncreaseRemainingCountBy(1);
    }
    return found;
}

// Draws of 50 to 99 out of 0 to 99 add an hour, so a travelHoursMin of 3 gives 3 or 4, and the
// default of 0 can give a walk of 0 hours.
int ScenarioLocation::GetRandomTravelHours() {
    return travelHoursMin + (Rng().Range(0, 100) >= 50 ? 1 : 0);
}

void ScenarioLocation::GenerateAnimalTracks() {
    if (animalsToTrackOrHunt.empty()) {
        return;
    }
    // The roll is 1 to 99, as the upper bound is exclusive. Odds of 0 never succeed, odds of 99 or
    // more always do, and odds of 50 succeed on 50 of the 99 rolls.
    const int roll = Rng().Range(1, 100);
    if (oddsOfAnimalsToAppear >= roll) {
        if (HuntAnimal* animal = GetRandomAnimalToHunt()) {
            animal->IncreaseRemainingBy(1);
        }
    }
}

// Each entry gets its own draw of 0, 1 or 2 more fish, so a call may add none. A fish listed twice
// is increased by two draws. The draw comes before the null check, so a null entry still uses one
// random number.
void ScenarioLocation::GenerateAnimalsToFish() {
    for (MultipleRemaining* fish : animalsToFish) {
        const int more = Rng().Range(0, 3);
        if (fish) {
            fish->IncreaseRemainingCountBy(more);
        }
    }
}

// The name is passed on as it stands, even if it is still the default.
void ScenarioLocation::NotifyEvent() {
    if (notifyOnArrival) {
        Bus().Raise(notifyEventNameOnArrival);
    }
}

}  // namespace TarnwickGame
