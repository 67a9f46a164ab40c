// The component types of this subsystem that scene files may name.
#include "app/RegisterGame.h"
#include "inventory/InventoryHandler.h"
#include "inventory/InventoryItem.h"
#include "inventory/InventoryItemPoolHandler.h"
#include "inventory/InventoryShowHideHandler.h"
#include "inventory/InventorySpaceHandler.h"
#include "inventory/InventoryTabHandler.h"
#include "inventory/IsCarryingTooMuch.h"

namespace TarnwickGame {

void RegisterInventory(Engine::TypeRegistry& registry) {
    registry.Register<InventoryHandler>("InventoryHandler");
    registry.Register<InventoryTabHandler>("InventoryTabHandler");
    registry.Register<InventoryItemPoolHandler>("InventoryItemPoolHandler");
    registry.Register<InventoryItem>("InventoryItem");
    registry.Register<InventorySpaceHandler>("InventorySpaceHandler");
    registry.Register<IsCarryingTooMuch>("IsCarryingTooMuch");
    registry.Register<InventoryShowHideHandler>("InventoryShowHideHandler");
}

}  // namespace TarnwickGame
