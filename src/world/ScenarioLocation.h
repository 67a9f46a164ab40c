/*
 * Holds the design-time values of one location, with defaults that apply until a scene sets them,
 * and answers questions about them through small getters. Whether animals, fish or finds exist is
 * read from whether their lists are empty, not from separate flags. The random draws then pick
 * from those lists and raise the counters behind them.
 */
#pragma once
// One place of a scenario where the survivor can stay: what it offers (water, dry ground,
// hardwood, shelters, traps, animals, fish, things to find) and what walking there is like.
// The place's changing state (animals and fish present, hardwood) lives in counters.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

// Forward declarations suffice because the header only stores and returns pointers; code that
// calls into these types needs their own headers.
class HuntAnimal;
class MultipleRemaining;

class ScenarioLocation : public Engine::Component {
public:
    std::string locationName = "Riverside";
    std::string description = "I think I hear a stream of water in that direction.";
    bool isFinalLocation = false;
    bool isPossibleRescueLocation = false;
    std::string weaknessesDescription = "WINDY, SLOW TO WALK";
    int oddsOfWind = 0;
    int closerToSafetyMiles = 2;
    // Lower bound in hours; GetRandomTravelHours adds 0 or 1 to it.
    int travelHoursMin = 0;
    std::vector<Engine::SceneObject*> possibleNextLocations;
    bool hasDryGround = true;
    bool hasHardwood = true;
    bool shelterAction = true;
    bool fireAction = true;
    // Separate from hasWaterSource, which starts out false: setting one does not change the other.
    bool getWaterAction = true;
    bool getSwampWaterAction = false;
    bool exploreAction = true;
    bool getWoodAction = true;
    bool craftingAction = true;
    bool inventoryAction = true;
    bool travelAction = true;
    bool trapsAction = true;
    bool gatherBerriesAction = false;
    bool huntAction = true;
    bool leanToShelterCanBeBuilt = true;
    bool debrisHutShelterCanBeBuilt = false;
    bool caveShelterAvailable = false;
    bool teepeeShelterAvailable = false;
    bool platformShelterCanBeBuilt = false;
    bool carShelterAvailable = false;
    // Compared with a roll of 1 to 99 in GenerateAnimalTracks; it has no effect while
    // animalsToTrackOrHunt is empty.
    int oddsOfAnimalsToAppear = 50;
    // Raw pointers that this class never deletes. Entries may be null, and repeating one makes it
    // more likely to be drawn.
    std::vector<HuntAnimal*> animalsToTrackOrHunt;
    bool moreFishAppearsOnMorning = false;
    std::vector<MultipleRemaining*> animalsToFish;
    std::vector<MultipleRemaining*> findResourcesWhenForaging;
    bool snareTrapAvailable = false;
    bool deadfallTrapAvailable = false;
    bool birdTrapAvailable = false;
    bool hasWaterSource = false;
    bool hasSwampWaterSource = false;
    // While this is false, NotifyEvent does nothing and the name below is ignored.
    bool notifyOnArrival = false;
    std::string notifyEventNameOnArrival = "notifySomething";

    static void Reflect(Engine::TypeInfo<ScenarioLocation>& type);

    std::string GetLocationName() const;
    bool GetIsPossibleRescueLocation() const { return isPossibleRescueLocation; }
    int GetTravelHoursMin() const { return travelHoursMin; }
    const std::string& GetWeaknessesText() const { return weaknessesDescription; }
    int GetCloserToSafetyMiles() const { return closerToSafetyMiles; }
    int GetOddsOfAnimalsToAppear() const { return oddsOfAnimalsToAppear; }
    bool GetHasWaterSource() const { return hasWaterSource; }
    bool GetHasSwampWaterSource() const { return hasSwampWaterSource; }
    bool GetHasDryGround() const { return hasDryGround; }
    // Answers from getWoodAction; hasHardwood plays no part.
    bool GetHasWood() const { return getWoodAction; }
    // True for any entry, even a null one, so GetRandomAnimalToHunt can still return null
    // afterwards.
    bool HasAnimalsToHunt() const { return !animalsToTrackOrHunt.empty(); }
    bool GetCanFishInThisLocation() const { return !animalsToFish.empty(); }
    bool CanFindResourcesWhenForaging() const { return !findResourcesWhenForaging.empty(); }

    HuntAnimal* GetRandomAnimalToHunt();
    // A random item of the find list, one more of which the survivor now holds.
    MultipleRemaining* FindResourcesWhenForaging();
    int GetRandomTravelHours();
    void GenerateAnimalTracks();
    void GenerateAnimalsToFish();
    void NotifyEvent();
};

}  // namespace TarnwickGame
