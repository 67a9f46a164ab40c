#pragma once
// An area template of the area map: what food the area offers, how far and how long the walk is,
// which areas may follow it and on which days it can be a special next area. Its own counter on
// the same scene object holds the visits left.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MultipleRemaining;

class LocationArea : public Engine::Component {
public:
    static constexpr int SPECIAL_AREA_ODDS = 32;  // rolls 0..32 of 0..99: 33 in 100

    std::string title;
    Engine::SceneObject* locationBackgroundGO = nullptr;
    bool isFinalLocation = false;
    bool isLake = false;
    bool isCreek = false;
    bool nofityOnVisit = false;
    std::string nofityOnVisitEvent = "eventToSendWhenArriving";
    bool foodForage = true;
    bool foodDeadfall = false;
    bool foodSnare = false;
    bool foodHunt = false;
    bool foodFishTrap = false;
    bool foodSpearfish = false;
    bool foodFish = false;
    bool hasWaterSource = false;
    bool hasCordageMaterial = false;
    bool hasPossiblyExtraGear = false;
    bool hasBetterVisibility = false;
    int closerToSafetyCurrent = 0;
    int closerToSafetyMin = 0;
    int closerToSafetyMax = 0;
    int travelTimeMin = 0;
    int travelTimeMax = 0;
    std::vector<Engine::SceneObject*> availableFoodOptions;
    Engine::SceneObject* foodOptionsContainer = nullptr;
    std::vector<MultipleRemaining*> findSomething;
    std::vector<MultipleRemaining*> hasResources;
    LocationArea* leadsToSpecialLocation = nullptr;
    std::vector<LocationArea*> leadsToLocation;
    LocationArea* replacementLocation = nullptr;
    int availableForVisitingStartDay = 0;
    int availableForVisitingLastDay = 9999;

    static void Reflect(Engine::TypeInfo<LocationArea>& type);

    std::string GetUniqueId() const;
    const std::string& GetTitle() const { return title; }
    bool GetIsCreek() const { return isCreek; }
    bool GetIsLake() const { return isLake; }
    bool GetIsFinalLocation() const { return isFinalLocation; }
    LocationArea* GetReplacementLocation() const { return replacementLocation; }
    bool CheckIfUseReplacementLocation() const;
    void PopulateFoodOptions();
    bool HasForageBonus() const { return foodForage; }
    bool HasTrapsBonus() const { return foodDeadfall || foodSnare; }
    bool HasHuntBonus() const { return foodHunt; }
    bool HasFishBonus() const { return foodFish || foodSpearfish; }
    void GenerateCloserToSafety();
    int GetCloserToSafety() const { return closerToSafetyCurrent; }
    int GetTravelTime();
    void UpdateRemaining();
    bool IsAvailableForVisiting();
    LocationArea* GetRandomAreaTemplate();
    int GetNewLocationsToGenerateCount() const { return hasBetterVisibility ? 3 : 2; }

protected:
    void Awake() override;

private:
    // Both ends included.
    int DrawBetween(int low, int high);

    MultipleRemaining* currentDayCounter = nullptr;
    MultipleRemaining* remaining = nullptr;
};

}  // namespace TarnwickGame
