/*
 * Copies a counter's name, total space and remaining count into the entry's text widgets, skipping
 * a widget that is not set.
 */
#include "inventory/InventoryItem.h"

#include <string>

#include "core/MultipleRemaining.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "world/UpperCase.h"

namespace TarnwickGame {

void InventoryItem::Reflect(Engine::TypeInfo<InventoryItem>& type) {
    type.Field("itemNameUI", &InventoryItem::itemNameUI);
    type.Field("weightUI", &InventoryItem::weightUI);
    type.Field("remainingUI", &InventoryItem::remainingUI);
    type.Field("multipleRemaining", &InventoryItem::multipleRemaining);
    type.Field("uiGO", &InventoryItem::uiGO);
}

// The counter is stored before UpdateCounts runs, because that method reads it from the field. A
// null counter is stored too, but leaves the texts showing what they last held.
void InventoryItem::Fill(MultipleRemaining* counter) {
    multipleRemaining = counter;
    if (itemNameUI && counter) {
        itemNameUI->SetText(UpperCase(counter->GetItemName()));
    }
    UpdateCounts();
}

void InventoryItem::UpdateCounts() {
    if (!multipleRemaining) {
        return;
    }
    if (weightUI) {
        weightUI->SetText(std::to_string(multipleRemaining->GetTakesTotalSpace()));
    }
    if (remainingUI) {
        remainingUI->SetText(std::to_string(multipleRemaining->GetRemainingCount()) + " 剩下的");
    }
}

}  // namespace TarnwickGame
