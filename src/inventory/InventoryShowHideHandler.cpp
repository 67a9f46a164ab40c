/*
 * Moves the inventory object between a hidden and a visible container, with isVisible recording
 * which of the two holds it.
 */
#include "inventory/InventoryShowHideHandler.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void InventoryShowHideHandler::Reflect(Engine::TypeInfo<InventoryShowHideHandler>& type) {
    type.Field("hiddenInventory", &InventoryShowHideHandler::hiddenInventory);
    type.Field("visibleInventory", &InventoryShowHideHandler::visibleInventory);
    type.Field("inventory", &InventoryShowHideHandler::inventory);
    type.Field("isVisible", &InventoryShowHideHandler::isVisible);
    type.Method("ToggleInventory", &InventoryShowHideHandler::ToggleInventory);
}

// With isVisible false the visible container is picked, and the flag turns true only after the
// move. A missing object throws before either changes, so flag and placement stay in step.
void InventoryShowHideHandler::ToggleInventory() {
    Engine::SceneObject* target = isVisible ? hiddenInventory : visibleInventory;
    if (!inventory || !target) {
        throw Engine::Error(Object().Name() + " needs inventory, hiddenInventory and " +
                            "visibleInventory to show or hide the inventory");
    }
    inventory->SetParent(target, false);
    isVisible = !isVisible;
}

}  // namespace TarnwickGame
