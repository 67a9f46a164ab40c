#pragma once
// The pool of list entries of one tab. Entries are moved between the visible and the hidden
// container rather than created and destroyed, so opening a tab allocates no objects once the
// pool is as large as the most kinds of item the player has held; it grows by copies of an entry.
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class InventoryItem;
class MultipleRemaining;

class InventoryItemPoolHandler : public Engine::Component {
public:
    Engine::SceneObject* hiddenInventory = nullptr;
    Engine::SceneObject* visibleInventory = nullptr;
    int index = 0;
    std::vector<InventoryItem*> inventoryItems;

    static void Reflect(Engine::TypeInfo<InventoryItemPoolHandler>& type);

    // Lists the counters with a count other than zero, in order, growing the pool as needed.
    void ShowItems(const std::vector<MultipleRemaining*>& counters);
    // Hides entries whose counter ran out and rewrites the others.
    void RefreshItems();

private:
    void Grow();
    void MoveUnder(InventoryItem& entry, Engine::SceneObject* container);
};

}  // namespace TarnwickGame
