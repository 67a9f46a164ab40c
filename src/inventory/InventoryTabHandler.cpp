/*
 * Chooses which saved counters belong to a tab, lists them and adds up their space. Populate has
 * to run first, because showing and counting both work on the list it builds. That list keeps
 * counters that stand at zero; the count is tested later, when entries are shown or totals made,
 * so an item gained afterwards can appear without a new Populate. The total getters recount before
 * they return.
 */
#include "inventory/InventoryTabHandler.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/MultipleRemaining.h"
#include "core/SaveDataArray.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "inventory/InventoryItemPoolHandler.h"

namespace TarnwickGame {

namespace {

// Sums are made in 64 bits and cut to the int range here: 2147483647 + 10 comes back as
// 2147483647.
int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

void InventoryTabHandler::Reflect(Engine::TypeInfo<InventoryTabHandler>& type) {
    type.Field("survivorGearContainer", &InventoryTabHandler::survivorGearContainer);
    type.Field("inventoryItemSelectHandler", &InventoryTabHandler::inventoryItemSelectHandler);
    type.Field("remainingArray", &InventoryTabHandler::remainingArray);
    type.Field("isAllTab", &InventoryTabHandler::isAllTab);
    type.Field("isWaterTab", &InventoryTabHandler::isWaterTab);
    type.Field("isFoodTab", &InventoryTabHandler::isFoodTab);
    type.Field("isGearTab", &InventoryTabHandler::isGearTab);
    type.Field("isWoodTab", &InventoryTabHandler::isWoodTab);
    type.Field("isWildTab", &InventoryTabHandler::isWildTab);
    type.Field("multipleRemainingList", &InventoryTabHandler::multipleRemainingList);
    type.Field("totalInventorySpaceTaken", &InventoryTabHandler::totalInventorySpaceTaken);
    type.Field("totalIncreaseCarrySpace", &InventoryTabHandler::totalIncreaseCarrySpace);
    type.Field("poolHandler", &InventoryTabHandler::poolHandler);
    type.Method("OpenInventory", &InventoryTabHandler::OpenInventory);
    type.Method("Populate", &InventoryTabHandler::Populate);
}

// Missing links are only logged at this point; Populate throws if remainingArray is still unset.
void InventoryTabHandler::Awake() {
    if (!remainingArray) {
        Logger().Error("really bad bad bad!", &Object());
    }
    if (!inventoryItemSelectHandler) {
        Logger().Error("bad bad bad!", &Object());
    }
}

void InventoryTabHandler::Populate() {
    if (!remainingArray) {
        throw Engine::Error("really bad bad bad! " + Object().Name() +
                            " has no remainingArray to list");
    }
    multipleRemainingList.clear();
    // Raised on each rebuild, even when the content comes out the same, so a holder of an earlier
    // number knows to read the list again.
    ++listVersion_;
    for (MultipleRemaining* counter : remainingArray->GetMultipleRemainingList()) {
        if (!counter) {
            continue;
        }
        // A pair counts only when counter and tab both have the flag. A counter with foodTab and
        // wildTab is listed once on a tab with isFoodTab alone, and twice on a tab with both
        // flags.
        const bool shared[] = {
            counter->foodTab && isFoodTab, counter->waterTab && isWaterTab,
            counter->gearTab && isGearTab, counter->woodTab && isWoodTab,
            counter->allTab && isAllTab,   counter->wildTab && isWildTab,
        };
        for (bool flag : shared) {
            if (flag) {
                multipleRemainingList.push_back(counter);
            }
        }
    }
}

void InventoryTabHandler::OpenInventory() {
    ShowMultipleRemainingItems();
}

void InventoryTabHandler::ShowMultipleRemainingItems() {
    if (!poolHandler) {
        throw Engine::Error(Object().Name() + " has no poolHandler to list its items in");
    }
    poolHandler->ShowItems(multipleRemainingList);
}

void InventoryTabHandler::UpdateInventoryItems() {
    std::int64_t space = 0;
    std::int64_t carry = 0;
    for (const MultipleRemaining* counter : multipleRemainingList) {
        if (!counter || counter->GetRemainingCount() == 0) {
            continue;
        }
        space += counter->GetTakesTotalSpace();
        carry += counter->GetIncreasesCarryingSpaceIfSomethingRemaining();
    }
    // The totals are replaced from the local sums after the loop, so repeated recounts do not pile
    // up.
    totalInventorySpaceTaken = Saturate(space);
    totalIncreaseCarrySpace = Saturate(carry);
}

int InventoryTabHandler::GetTotalInventorySpaceTaken() {
    UpdateInventoryItems();
    return totalInventorySpaceTaken;
}

int InventoryTabHandler::GetTotalIncreaseCarrySpace() {
    UpdateInventoryItems();
    return totalIncreaseCarrySpace;
}

}  // namespace TarnwickGame
