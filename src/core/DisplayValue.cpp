/*
 * Moves a shown number one step per update toward the Value beside it and sizes a bar from that
 * number; without a Value it does nothing.
 */
#include "core/DisplayValue.h"

#include "core/Value.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void DisplayValue::Reflect(Engine::TypeInfo<DisplayValue>& type) {
    type.Field("barRectCurrentValue", &DisplayValue::barRectCurrentValue).Required();
    type.Field("currentValueText", &DisplayValue::currentValueText);
}

void DisplayValue::Awake() {
    value = RequireComponent<Value>("its Value");
}

void DisplayValue::Update() {
    if (!value) {
        return;
    }
    // From 0 toward 3 the shown number goes 1, 2, 3 over three frames, and the bar is 2, 4, then 6
    // wide.
    if (value->GetCurrentValue() > displayValue) {
        ++displayValue;
    }
    if (value->GetCurrentValue() < displayValue) {
        --displayValue;
    }
    if (barRectCurrentValue) {
        barRectCurrentValue->SetSize(2.0f * static_cast<float>(displayValue),
                                     static_cast<float>(height));
    }
}

}  // namespace TarnwickGame
