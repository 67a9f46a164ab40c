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

int InventorySpaceHandler::GetCurrentSpaceUsed() const {
    return AllItems().GetTotalInventorySpaceTaken();
}

int InventorySpaceHandler::GetMaxCarrySpace() const {
    const std::int64_t sum =
        std::int64_t{AllItems().GetTotalIncreaseCarrySpace()} + initialAllowedCarrySpace;
    return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}

float InventorySpaceHandler::GetFillPercent() const {
    const int used = GetCurrentSpaceUsed();
    // An allowance of nothing would divide by zero; any load then reads as over, none as empty.
    const int maximum = std::max(1, GetMaxCarrySpace());
    return static_cast<float>(used) / static_cast<float>(maximum);
}

bool InventorySpaceHandler::IsCarryingTooMuch() const {
    return GetCurrentSpaceUsed() > GetMaxCarrySpace();
}

void InventorySpaceHandler::UpdateInventorySpace() {
    const bool over = IsCarryingTooMuch();
    if (isCarryingTooMuchToTravelHandler) {
        isCarryingTooMuchToTravelHandler->SetBlocked(over);
    }
}

}  // namespace TarnwickGame
