/*
 * Works out how much the player carries against how much is allowed, and blocks or frees travel
 * accordingly. GetSpace makes the all-items tab recount itself, and the other queries go through
 * it, so they reflect the counters at the time of the call. Events raised after item actions lead
 * to UpdateInventorySpace, which hands the verdict to the travel block.
 */
#include "inventory/InventorySpaceHandler.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "inventory/InventoryTabHandler.h"
#include "inventory/IsCarryingTooMuch.h"

namespace TarnwickGame {

namespace {

// The selected-item screen raises the first when the item has run out and the second when some is
// left.
constexpr const char* UPDATE_EVENTS[] = {"AfterInventoryActionCompleted",
                                         "InventoryRefreshCompleted"};

}  // namespace

void InventorySpaceHandler::Reflect(Engine::TypeInfo<InventorySpaceHandler>& type) {
    type.Field("isCarryingTooMuchToTravelHandler",
               &InventorySpaceHandler::isCarryingTooMuchToTravelHandler)
        .Required();
    type.Field("currentSpaceUsed", &InventorySpaceHandler::currentSpaceUsed);
    type.Field("maximumInventorySpace", &InventorySpaceHandler::maximumInventorySpace);
    type.Field("initialAllowedCarrySpace", &InventorySpaceHandler::initialAllowedCarrySpace);
    type.Field("allInventory", &InventorySpaceHandler::allInventory).Required();
    type.Method("UpdateInventorySpace", &InventorySpaceHandler::UpdateInventorySpace);
    for (const char* name : UPDATE_EVENTS) {
        type.Listens(name, &InventorySpaceHandler::UpdateInventorySpace);
    }
}

InventoryTabHandler& InventorySpaceHandler::AllItems() const {
    if (!allInventory) {
        throw Engine::Error(Object().Name() + " has no allInventory tab to count space over");
    }
    return *allInventory;
}

InventorySpaceHandler::Space InventorySpaceHandler::GetSpace() const {
    InventoryTabHandler& items = AllItems();
    items.UpdateInventoryItems();
    // Widened to 64 bits because the tab's total can already sit at INT_MAX, where adding 6 would
    // overflow an int.
    const std::int64_t sum = std::int64_t{items.totalIncreaseCarrySpace} + initialAllowedCarrySpace;
    return Space{items.totalInventorySpaceTaken,
                 static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX))};
}

int InventorySpaceHandler::GetCurrentSpaceUsed() const {
    return GetSpace().used;
}

int InventorySpaceHandler::GetMaxCarrySpace() const {
    return GetSpace().allowed;
}

float InventorySpaceHandler::Space::FillPercent() const {
    // An allowance of nothing would divide by zero; any load then reads as over, none as empty.
    return static_cast<float>(used) / static_cast<float>(std::max(1, allowed));
}

bool InventorySpaceHandler::IsCarryingTooMuch() const {
    const Space space = GetSpace();
    // Exactly full is still allowed: 6 of 6 passes, 7 of 6 is too much.
    return space.used > space.allowed;
}

void InventorySpaceHandler::UpdateInventorySpace() {
    const bool over = IsCarryingTooMuch();
    if (isCarryingTooMuchToTravelHandler) {
        // Called with false as well, so the block is lifted once the load fits again.
        isCarryingTooMuchToTravelHandler->SetBlocked(over);
    }
}

}  // namespace TarnwickGame
