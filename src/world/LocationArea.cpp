/*
 * Runs an area template during play: it draws the miles toward safety and the walking hours, shows
 * the food options, counts visits down and picks the template of the area to follow. Awake looks
 * up the visit counter on the same scene object, and later methods test or lower it through that
 * cached pointer. The day counter is found by its tag at the first availability check and kept
 * from then on.
 */
#include "world/LocationArea.h"

#include <algorithm>
#include <climits>

#include "core/MultipleRemaining.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void LocationArea::Reflect(Engine::TypeInfo<LocationArea>& type) {
    type.Field("title", &LocationArea::title);
    type.Field("locationBackgroundGO", &LocationArea::locationBackgroundGO);
    type.Field("isFinalLocation", &LocationArea::isFinalLocation);
    type.Field("isLake", &LocationArea::isLake);
    type.Field("isCreek", &LocationArea::isCreek);
    type.Field("nofityOnVisit", &LocationArea::nofityOnVisit);
    type.Field("nofityOnVisitEvent", &LocationArea::nofityOnVisitEvent);
    type.Field("foodForage", &LocationArea::foodForage);
    type.Field("foodDeadfall", &LocationArea::foodDeadfall);
    type.Field("foodSnare", &LocationArea::foodSnare);
    type.Field("foodHunt", &LocationArea::foodHunt);
    type.Field("foodFishTrap", &LocationArea::foodFishTrap);
    type.Field("foodSpearfish", &LocationArea::foodSpearfish);
    type.Field("foodFish", &LocationArea::foodFish);
    type.Field("hasWaterSource", &LocationArea::hasWaterSource);
    type.Field("hasCordageMaterial", &LocationArea::hasCordageMaterial);
    type.Field("hasPossiblyExtraGear", &LocationArea::hasPossiblyExtraGear);
    type.Field("hasBetterVisibility", &LocationArea::hasBetterVisibility);
    type.Field("closerToSafetyCurrent", &LocationArea::closerToSafetyCurrent);
    type.Field("closerToSafetyMin", &LocationArea::closerToSafetyMin);
    type.Field("closerToSafetyMax", &LocationArea::closerToSafetyMax);
    type.Field("travelTimeMin", &LocationArea::travelTimeMin);
    type.Field("travelTimeMax", &LocationArea::travelTimeMax);
    type.Field("availableFoodOptions", &LocationArea::availableFoodOptions);
    type.Field("foodOptionsContainer", &LocationArea::foodOptionsContainer);
    type.Field("findSomething", &LocationArea::findSomething);
    type.Field("hasResources", &LocationArea::hasResources);
    type.Field("leadsToSpecialLocation", &LocationArea::leadsToSpecialLocation);
    type.Field("leadsToLocation", &LocationArea::leadsToLocation);
    type.Field("replacementLocation", &LocationArea::replacementLocation);
    type.Field("availableForVisitingStartDay", &LocationArea::availableForVisitingStartDay);
    type.Field("availableForVisitingLastDay", &LocationArea::availableForVisitingLastDay);

    type.Method("PopulateFoodOptions", &LocationArea::PopulateFoodOptions);
    type.Method("GenerateCloserToSafety", &LocationArea::GenerateCloserToSafety);
    type.Method("UpdateRemaining", &LocationArea::UpdateRemaining);
}

// Gaps in the setup are logged and not thrown. Without a counter the area counts as used up, and
// UpdateRemaining throws when called.
void LocationArea::Awake() {
    remaining = GetComponent<MultipleRemaining>();
    if (!remaining) {
        Logger().Error("Remaining is null! Add the component: " + Object().Name(), &Object());
    }
    if (!replacementLocation) {
        Logger().Error("replacementlocation is null! Add the component: " + Object().Name(),
                       &Object());
    }
}

// "Pine Creek" becomes Pine_Creek. Objects with the same name share an id, and renaming an object
// changes its id.
std::string LocationArea::GetUniqueId() const {
    std::string id = Object().Name();
    std::replace(id.begin(), id.end(), ' ', '_');
    return id;
}

bool LocationArea::CheckIfUseReplacementLocation() const {
    return !remaining || remaining->GetRemainingCount() <= 0;
}

// Hides the container's children first and then shows the listed options; the other order would
// switch off options that sit in the container.
void LocationArea::PopulateFoodOptions() {
    if (foodOptionsContainer) {
        for (const auto& option : foodOptionsContainer->Children()) {
            option->SetActive(false);
        }
    }
    for (Engine::SceneObject* option : availableFoodOptions) {
        if (option) {
            option->SetActive(true);
        }
    }
}

// Range leaves out its upper end, so one is added: 2 and 4 become Range(2, 5), which gives 2, 3 or
// 4. A high end at or below the low one returns low without a draw.
int LocationArea::DrawBetween(int low, int high) {
    if (high <= low) {
        return low;
    }
    // Adding one to INT_MAX would overflow, so it is passed as it is and cannot itself be drawn.
    return Rng().Range(low, high == INT_MAX ? high : high + 1);
}

void LocationArea::GenerateCloserToSafety() {
    closerToSafetyCurrent = DrawBetween(closerToSafetyMin, closerToSafetyMax);
}

// Draws anew at each call and stores nothing, unlike GenerateCloserToSafety, which keeps its
// result.
int LocationArea::GetTravelTime() {
    return DrawBetween(travelTimeMin, travelTimeMax);
}

void LocationArea::UpdateRemaining() {
    if (!remaining) {
        throw Engine::Error("Remaining is null! Add the component: " + Object().Name());
    }
    remaining->ReduceRemainingCountBy(1);
}

// The start day counts and the last day does not: with 5 and 8 the area is open on days 5, 6 and
// 7.
bool LocationArea::IsAvailableForVisiting() {
    if (!currentDayCounter) {
        Engine::SceneObject* days = Object().GetScene().FindWithTag("DaysSurvived");
        currentDayCounter = days ? days->GetComponent<MultipleRemaining>() : nullptr;
        if (!currentDayCounter) {
            throw Engine::Error(Object().Name() +
                                " cannot tell the day: no counter is tagged DaysSurvived");
        }
    }
    const int day = currentDayCounter->GetRemainingCount();
    return day >= availableForVisitingStartDay && day < availableForVisitingLastDay;
}

LocationArea* LocationArea::GetRandomAreaTemplate() {
    // The odds are rolled only if a special area is set and its own days include today.
    if (leadsToSpecialLocation && leadsToSpecialLocation->IsAvailableForVisiting() &&
        Rng().Range(0, 100) <= SPECIAL_AREA_ODDS) {
        return leadsToSpecialLocation;
    }
    if (leadsToLocation.empty()) {
        throw Engine::Error(Object().Name() + " leads to no area: leadsToLocation is empty");
    }
    LocationArea* next = leadsToLocation[static_cast<std::size_t>(
        Rng().Range(0, static_cast<int>(leadsToLocation.size())))];
    if (!next) {
        throw Engine::Error(Object().Name() + " has an empty entry in leadsToLocation");
    }
    // The visits left are those of this area, while the replacement belongs to the drawn one. With
    // no visits left, or no counter, the result can be null if next has no replacement.
    return remaining && remaining->GetRemainingCount() > 0 ? next : next->GetReplacementLocation();
}

}  // namespace TarnwickGame
