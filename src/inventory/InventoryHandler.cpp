/*
 * Fills the inventory tabs, remembers which one is open and redraws it when the stock may have
 * changed. Both ways of changing the open tab pass through OpenTabIs, which tells the watchers,
 * while the refresh events redraw the remembered tab without telling them.
 */
#include "inventory/InventoryHandler.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "inventory/InventoryTabHandler.h"

namespace TarnwickGame {

namespace {

constexpr const char* REFRESH_EVENTS[] = {"closedSelectedInventoryItemScreen",
                                          "AfterInventoryActionCompleted", "CraftingCompleted"};

}  // namespace

void InventoryHandler::Reflect(Engine::TypeInfo<InventoryHandler>& type) {
    type.Field("inventoryTabs", &InventoryHandler::inventoryTabs);
    type.Field("defaultInventoryToOpen", &InventoryHandler::defaultInventoryToOpen);
    type.Field("currentlyOpenTab", &InventoryHandler::currentlyOpenTab);
    type.Method("PopulateInventories", &InventoryHandler::PopulateInventories);
    type.Method("SetCurrentlyOpenInventory", &InventoryHandler::SetCurrentlyOpenInventory);
    type.Method("RefreshInventory", &InventoryHandler::RefreshInventory);
    // Each listed event leads to the same redraw, so another trigger needs only its name in the
    // array.
    for (const char* name : REFRESH_EVENTS) {
        type.Listens(name, &InventoryHandler::RefreshInventory);
    }
}

// Fills the tabs before opening the default one, so it opens with its items in place. Null entries
// are skipped, but a missing default throws after the filling is done.
void InventoryHandler::PopulateInventories() {
    for (InventoryTabHandler* tab : inventoryTabs) {
        if (tab) {
            tab->Populate();
        }
    }
    if (!defaultInventoryToOpen) {
        throw Engine::Error(Object().Name() + " has no defaultInventoryToOpen");
    }
    defaultInventoryToOpen->OpenInventory();
    OpenTabIs(defaultInventoryToOpen);
}

void InventoryHandler::SetCurrentlyOpenInventory(InventoryTabHandler* tab) {
    OpenTabIs(tab);
}

void InventoryHandler::OpenTabIs(InventoryTabHandler* tab) {
    // Naming the tab that is already open tells nobody. The new tab is stored before Tell, so a
    // watcher that asks gets the new one.
    if (tab != currentlyOpenTab) {
        currentlyOpenTab = tab;
        openTabWatchers_.Tell();
    }
}

void InventoryHandler::RefreshInventory() {
    // A refresh event can arrive before a tab has been opened; then there is nothing to redraw.
    if (currentlyOpenTab) {
        currentlyOpenTab->ShowMultipleRemainingItems();
    }
}

}  // namespace TarnwickGame
