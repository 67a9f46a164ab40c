#pragma once
// Carrying space over the all-items tab: the space that held items take against a base allowance
// plus what carrying items add. Carrying more than allowed blocks travel.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class InventoryTabHandler;
class IsCarryingTooMuch;

class InventorySpaceHandler : public Engine::Component {
public:
    TarnwickGame::IsCarryingTooMuch* isCarryingTooMuchToTravelHandler = nullptr;
    int currentSpaceUsed = 0;
    int maximumInventorySpace = 0;
    int initialAllowedCarrySpace = 6;
    InventoryTabHandler* allInventory = nullptr;

    static void Reflect(Engine::TypeInfo<InventorySpaceHandler>& type);

    // Both figures from one count over the tab, for a bar asking every frame.
    struct Space {
        int used = 0;
        int allowed = 0;
        // Used over allowed: 1 when exactly full, above 1 when over.
        float FillPercent() const;
    };
    Space GetSpace() const;
    int GetCurrentSpaceUsed() const;
    int GetMaxCarrySpace() const;
    float GetFillPercent() const { return GetSpace().FillPercent(); }
    bool IsCarryingTooMuch() const;
    void UpdateInventorySpace();

private:
    InventoryTabHandler& AllItems() const;
};

}  // namespace TarnwickGame
