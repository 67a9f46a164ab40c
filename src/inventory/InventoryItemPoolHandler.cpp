/*
 * Turns a list of counters into visible list entries by reusing the pool's entries in order.
 * ShowItems fills entries from the front, moves them to the visible container and sends the rest
 * to the hidden one, calling Grow when the pool runs short. RefreshItems then works from the
 * counters the entries already hold. It also runs when the selected-item screen closes, so an item
 * used up there leaves the list.
 */
#include "inventory/InventoryItemPoolHandler.h"

#include <string>

#include "core/MultipleRemaining.h"
#include "engine/Error.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "inventory/InventoryItem.h"

namespace TarnwickGame {

void InventoryItemPoolHandler::Reflect(Engine::TypeInfo<InventoryItemPoolHandler>& type) {
    type.Field("hiddenInventory", &InventoryItemPoolHandler::hiddenInventory).Required();
    type.Field("visibleInventory", &InventoryItemPoolHandler::visibleInventory).Required();
    type.Field("index", &InventoryItemPoolHandler::index);
    type.Field("inventoryItems", &InventoryItemPoolHandler::inventoryItems);
    type.Method("RefreshItems", &InventoryItemPoolHandler::RefreshItems);
    type.Listens("closedSelectedInventoryItemScreen", &InventoryItemPoolHandler::RefreshItems);
}

void InventoryItemPoolHandler::MoveUnder(InventoryItem& entry, Engine::SceneObject* container) {
    if (!container) {
        throw Engine::Error(Object().Name() + " has no container to move inventory entries into");
    }
    if (entry.Object().Parent() != container) {
        // Local placement: the list's layout arranges its entries.
        entry.Object().SetParent(container, false);
    }
}

void InventoryItemPoolHandler::Grow() {
    InventoryItem* model = nullptr;
    for (InventoryItem* entry : inventoryItems) {
        if (entry) {
            model = entry;
            break;
        }
    }
    if (!model) {
        throw Engine::Error(Object().Name() + " has no inventory entry to copy for another item");
    }
    Engine::SceneObject* copy = Engine::Instantiate(model->Object(), hiddenInventory);
    // The number is taken before the push, so a pool of 3 names its copy "Entry 4".
    copy->SetName("Entry " + std::to_string(inventoryItems.size() + 1));
    inventoryItems.push_back(copy->GetComponent<InventoryItem>());
}

void InventoryItemPoolHandler::ShowItems(const std::vector<MultipleRemaining*>& counters) {
    index = 0;
    for (MultipleRemaining* counter : counters) {
        if (!counter || counter->GetRemainingCount() == 0) {
            continue;
        }
        if (index >= static_cast<int>(inventoryItems.size())) {
            Grow();
        }
        InventoryItem* entry = inventoryItems[static_cast<std::size_t>(index)];
        if (!entry) {
            throw Engine::Error(Object().Name() + " has an empty entry in inventoryItems");
        }
        entry->Fill(counter);
        MoveUnder(*entry, visibleInventory);
        // Counts of 2, 0 and 5 fill entries 0 and 1 and leave index at 2, so the loop below hides
        // the entries from 2 on.
        ++index;
    }
    for (int i = index; i < static_cast<int>(inventoryItems.size()); ++i) {
        if (InventoryItem* entry = inventoryItems[static_cast<std::size_t>(i)]) {
            MoveUnder(*entry, hiddenInventory);
        }
    }
    // A negative count passes the zero test above but not the one in RefreshItems, which hides its
    // entry again.
    RefreshItems();
}

void InventoryItemPoolHandler::RefreshItems() {
    for (InventoryItem* entry : inventoryItems) {
        if (!entry || !entry->multipleRemaining) {
            continue;
        }
        if (entry->multipleRemaining->GetRemainingCount() <= 0) {
            MoveUnder(*entry, hiddenInventory);
        } else {
            // Only the texts change here; an entry that ShowItems hid stays hidden even if its
            // counter has some left.
            entry->UpdateCounts();
        }
    }
}

}  // namespace TarnwickGame
