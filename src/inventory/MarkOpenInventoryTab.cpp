/*
 * Repaints a tab's image from a callback on the inventory handler, registered in OnEnable and
 * withdrawn in OnDisable, with Show skipping repaints that change nothing.
 */
#include "inventory/MarkOpenInventoryTab.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "inventory/InventoryHandler.h"
#include "inventory/InventoryTabHandler.h"

namespace TarnwickGame {

void MarkOpenInventoryTab::Reflect(Engine::TypeInfo<MarkOpenInventoryTab>& type) {
    type.Field("inventoryHandler", &MarkOpenInventoryTab::inventoryHandler).Required();
    type.Field("openColor", &MarkOpenInventoryTab::openColor);
    type.Field("closedColor", &MarkOpenInventoryTab::closedColor);
}

void MarkOpenInventoryTab::Awake() {
    tab = RequireComponent<InventoryTabHandler>("the tab's InventoryTabHandler");
    image = RequireComponent<Engine::Image>("the tab's Image");
}

void MarkOpenInventoryTab::OnEnable() {
    if (!inventoryHandler) {
        return;
    }
    // Kept apart from the public field so OnDisable unsubscribes from the same handler even if
    // inventoryHandler was reassigned meanwhile.
    watched_ = inventoryHandler;
    watch_ = watched_->WatchOpenTab([this] { Show(); });
    // The open tab may have changed while this was disabled, so paint now.
    Show();
}

void MarkOpenInventoryTab::OnDisable() {
    if (watched_) {
        watched_->UnwatchOpenTab(watch_);
        watched_ = nullptr;
    }
}

void MarkOpenInventoryTab::Show() {
    if (!tab || !image) {
        return;
    }
    const int open = inventoryHandler->currentlyOpenTab == tab ? 1 : 0;
    // shownOpen starts at -1, which equals neither 0 nor 1, so the first call paints.
    if (open != shownOpen) {
        shownOpen = open;
        image->SetColor(open ? openColor : closedColor);
    }
}

}  // namespace TarnwickGame
