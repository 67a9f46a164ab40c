#pragma once
// The inventory's tabs: built when a game is set up or loaded, and the open one shown again after
// an item is used, the selected-item screen closes or something is crafted.
#include <functional>
#include <utility>
#include <vector>

#include "core/WatcherList.h"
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

    // Called after the open tab changes (the tabs' marks follow it). currentlyOpenTab is a field
    // for building; a running game changes it through the calls above.
    int WatchOpenTab(std::function<void()> changed) {
        return openTabWatchers_.Add(std::move(changed));
    }
    void UnwatchOpenTab(int id) { openTabWatchers_.Remove(id); }

private:
    void OpenTabIs(InventoryTabHandler* tab);

    WatcherList openTabWatchers_;
};

}  // namespace TarnwickGame
