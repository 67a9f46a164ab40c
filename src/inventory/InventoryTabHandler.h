#pragma once
// One inventory tab (all items, water, food, gear, wood or wild): the counters of the saved set
// that share its flags, listed through its pool while their count is not zero, and the space they
// take and add.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class InventoryItemPoolHandler;
class MultipleRemaining;
class SaveDataArray;

class InventoryTabHandler : public Engine::Component {
public:
    Engine::SceneObject* survivorGearContainer = nullptr;
    // The selected-item screen that the entries open.
    Engine::SceneObject* inventoryItemSelectHandler = nullptr;
    SaveDataArray* remainingArray = nullptr;
    bool isAllTab = false;
    bool isWaterTab = false;
    bool isFoodTab = false;
    bool isGearTab = false;
    bool isWoodTab = false;
    bool isWildTab = false;
    std::vector<MultipleRemaining*> multipleRemainingList;
    int totalInventorySpaceTaken = 0;
    int totalIncreaseCarrySpace = 0;
    InventoryItemPoolHandler* poolHandler = nullptr;

    static void Reflect(Engine::TypeInfo<InventoryTabHandler>& type);

    // Builds the tab's list from the saved set: a counter is listed once per flag it shares
    // with the tab.
    void Populate();
    void OpenInventory();
    void ShowMultipleRemainingItems();
    // Recomputes both totals over the listed counters that are not at zero.
    void UpdateInventoryItems();
    int GetTotalInventorySpaceTaken();
    int GetTotalIncreaseCarrySpace();
    // Moves each time Populate makes the list anew.
    std::uint64_t ListVersion() const { return listVersion_; }

protected:
    void Awake() override;

private:
    std::uint64_t listVersion_ = 0;
};

}  // namespace TarnwickGame
