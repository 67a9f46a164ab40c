#pragma once
// The inventory's tabs: built when a game is set up or loaded, and the open one shown again after
// an item is used, the selected-item screen closes or something is crafted.
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class InventoryTabHandler;

class InventoryHandler : public Engine::Component {
public:
    std::vector<InventoryTabHandler*> inventoryTabs;
    InventoryTabHandler* defaultInventoryToOpen = nullptr;
    InventoryTabHandler* currentlyOpenTab = nullptr;

    static void Reflect(Engine::TypeInfo<InventoryHandler>& type);

    void PopulateInventories();
    void SetCurrentlyOpenInventory(InventoryTabHandler* tab);
    void RefreshInventory();
};

}  // namespace TarnwickGame
