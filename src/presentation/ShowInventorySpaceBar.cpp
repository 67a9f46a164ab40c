#include "presentation/ShowInventorySpaceBar.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/InventorySpaceHandler.h"
#include "inventory/InventoryTabHandler.h"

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

void ShowInventorySpaceBar::OnDisable() {
    watches_.clear();
    watching_ = false;
    counted_ = false;
}

void ShowInventorySpaceBar::Update() {
    Refresh(false);
}

void ShowInventorySpaceBar::WatchTheList() {
    InventoryTabHandler& tab = *inventorySpaceHandler->allInventory;
    watches_.clear();
    for (MultipleRemaining* counter : tab.multipleRemainingList) {
        watches_.push_back(std::make_unique<CounterWatch>());
        watches_.back()->Follow(counter, [this] { counted_ = false; });
    }
    watchedList_ = tab.ListVersion();
    watching_ = true;
}

void ShowInventorySpaceBar::Refresh(bool force) {
    if (!inventorySpaceHandler || !inventorySpaceHandler->allInventory) {
        return;
    }
    // Still asked at this point of every frame, as the bar always was, but counted only when a
    // listed counter, the list or the allowance changed since.
    if (inventorySpaceHandler->allInventory->ListVersion() != watchedList_ || !watching_) {
        WatchTheList();
        counted_ = false;
    }
    if (!force && counted_ &&
        countedAllowance_ == inventorySpaceHandler->initialAllowedCarrySpace) {
        return;
    }
    counted_ = true;
    countedAllowance_ = inventorySpaceHandler->initialAllowedCarrySpace;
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
