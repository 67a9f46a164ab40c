// The component types of this subsystem that scene files may name.
#include "inventory/RegisterInventory.h"
#include "inventory/CanBeDisassembled.h"
#include "inventory/CanBeDrink.h"
#include "inventory/CanBeEaten.h"
#include "inventory/CanBeUsed.h"
#include "inventory/CraftingContentScroller.h"
#include "inventory/CraftingRecipe.h"
#include "inventory/CraftingRecipeHandler.h"
#include "inventory/CurrentlySelectedCraftingRecipe.h"
#include "inventory/InventoryHandler.h"
#include "inventory/InventoryItem.h"
#include "inventory/InventoryItemPoolHandler.h"
#include "inventory/InventoryItemSelectHandler.h"
#include "inventory/InventoryShowHideHandler.h"
#include "inventory/InventorySpaceHandler.h"
#include "inventory/InventoryTabHandler.h"
#include "inventory/IsCarryingTooMuch.h"
#include "inventory/MarkOpenInventoryTab.h"
#include "inventory/PopulateCraftingRecipeUI.h"
#include "inventory/UseGearHandler.h"

namespace TarnwickGame {

// Each call ties a C++ type to the text a scene file uses for it. The text is a literal, not
// derived from the class, so a class can be renamed while its string stays, but changing the
// string cuts off scenes that still use the old one. A new component needs its header included
// above and a line here before a scene can name it.
void RegisterInventory(Engine::TypeRegistry& registry) {
    registry.Register<InventoryHandler>("InventoryHandler");
    // Needs an InventoryTabHandler and an Image beside it, which it asks for in Awake.
    registry.Register<MarkOpenInventoryTab>("MarkOpenInventoryTab");
    registry.Register<InventoryTabHandler>("InventoryTabHandler");
    registry.Register<InventoryItemPoolHandler>("InventoryItemPoolHandler");
    registry.Register<InventoryItem>("InventoryItem");
    registry.Register<InventorySpaceHandler>("InventorySpaceHandler");
    registry.Register<IsCarryingTooMuch>("IsCarryingTooMuch");
    registry.Register<InventoryShowHideHandler>("InventoryShowHideHandler");
    // Using items.
    registry.Register<CanBeEaten>("CanBeEaten");
    registry.Register<CanBeDrink>("CanBeDrink");
    registry.Register<CanBeUsed>("CanBeUsed");
    registry.Register<CanBeDisassembled>("CanBeDisassembled");
    registry.Register<InventoryItemSelectHandler>("InventoryItemSelectHandler");
    // Reached by event name, such as UseBandages, through the listeners its Reflect declares.
    registry.Register<UseGearHandler>("UseGearHandler");
    // Crafting.
    registry.Register<CraftingRecipe>("CraftingRecipe");
    registry.Register<CraftingRecipeHandler>("CraftingRecipeHandler");
    registry.Register<CurrentlySelectedCraftingRecipe>("CurrentlySelectedCraftingRecipe");
    // Reads its CraftingRecipe as early as Awake, through a field marked Required.
    registry.Register<PopulateCraftingRecipeUI>("PopulateCraftingRecipeUI");
    registry.Register<CraftingContentScroller>("CraftingContentScroller");
}

}  // namespace TarnwickGame
