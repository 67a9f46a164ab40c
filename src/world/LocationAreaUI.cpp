/*
 * Fills a card with the data of one area. PopulateUI keeps the area, then sends its texts through
 * Write and its bonus flags through ShowIcon, both of which pass over a label or icon that is not
 * set. The miles are read from closerToSafetyCurrent as they stand, so GenerateCloserToSafety has
 * to run on the area before the card is filled.
 */
#include "world/LocationAreaUI.h"

#include <string>

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "world/LocationArea.h"

namespace TarnwickGame {

namespace {

void Write(Engine::Text* label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

// A card is reused for other areas, so an icon is hidden as surely as it is shown.
void ShowIcon(Engine::SceneObject* icon, bool shown) {
    if (icon) {
        icon->SetActive(shown);
    }
}

}  // namespace

void LocationAreaUI::Reflect(Engine::TypeInfo<LocationAreaUI>& type) {
    type.Field("locationArea", &LocationAreaUI::locationArea);
    type.Field("title", &LocationAreaUI::title);
    type.Field("extraResources", &LocationAreaUI::extraResources);
    type.Field("closerToSafety", &LocationAreaUI::closerToSafety);
    type.Field("travelTime", &LocationAreaUI::travelTime);
    type.Field("bonusIconForage", &LocationAreaUI::bonusIconForage);
    type.Field("bonusIconTraps", &LocationAreaUI::bonusIconTraps);
    type.Field("bonusIconHunt", &LocationAreaUI::bonusIconHunt);
    type.Field("bonusIconFish", &LocationAreaUI::bonusIconFish);
    type.Method("PopulateUI", &LocationAreaUI::PopulateUI);
}

void LocationAreaUI::PopulateUI(LocationArea* area) {
    if (!area) {
        throw Engine::Error(Object().Name() + " was given no area to show");
    }
    locationArea = area;
    Write(title, area->title);
    ShowIcon(bonusIconForage, area->HasForageBonus());
    ShowIcon(bonusIconTraps, area->HasTrapsBonus());
    ShowIcon(bonusIconHunt, area->HasHuntBonus());
    ShowIcon(bonusIconFish, area->HasFishBonus());
    Write(closerToSafety,
          "CLOSER TO SAFETY: " + std::to_string(area->closerToSafetyCurrent) + " MILES");
    // The hours are shown as the area's range, since GetTravelTime would draw a fresh number at
    // each call; 2 and 4 read as 2-4 HOURS.
    Write(travelTime, "TRAVEL TIME: " + std::to_string(area->travelTimeMin) + "-" +
                          std::to_string(area->travelTimeMax) + " HOURS");
}

}  // namespace TarnwickGame
