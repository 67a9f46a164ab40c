#include "presentation/ShowInventorySpaceBar.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/InventorySpaceHandler.h"

namespace TarnwickGame {

void ShowInventorySpaceBar::Reflect(Engine::TypeInfo<ShowInventorySpaceBar>& type) {
    type.Field("inventorySpaceHandler", &ShowInventorySpaceBar::inventorySpaceHandler)
        .Field("bar", &ShowInventorySpaceBar::bar)
        .Required()
        .Field("usedMaxText", &ShowInventorySpaceBar::usedMaxText)
        .Required();
}

void ShowInventorySpaceBar::Awake() {
    if (!inventorySpaceHandler) {
        LogMissing("inventorySpaceHandler");
    } else if (!inventorySpaceHandler->allInventory) {
        // The handler logs this itself; without the tab there is nothing to count, and asking
        // every frame would only repeat its error.
        inventorySpaceHandler = nullptr;
    }
}

void ShowInventorySpaceBar::OnEnable() {
    Refresh(true);
}

void ShowInventorySpaceBar::Update() {
    Refresh(false);
}

void ShowInventorySpaceBar::Refresh(bool force) {
    if (!inventorySpaceHandler) {
        return;
    }
    const InventorySpaceHandler::Space space = inventorySpaceHandler->GetSpace();
    const int used = space.used;
    const int maximum = space.allowed;
    if (!force && shown && used == shownUsed && maximum == shownMax) {
        return;
    }
    shown = true;
    shownUsed = used;
    shownMax = maximum;
    if (usedMaxText) {
        usedMaxText->SetText(std::to_string(used) + " / " + std::to_string(maximum));
    }
    if (bar) {
        // Over-full reads as a full bar; the label still says by how much.
        bar->SetFillAmount(std::clamp(space.FillPercent(), 0.0f, 1.0f));
    }
}

}  // namespace TarnwickGame
