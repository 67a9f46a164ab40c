/*
 * Picks the title's colour afresh on each Update, so the warning ends with the first update that
 * finds the counter no longer low. Both pointers are required fields and are used without a null
 * check.
 */
#include "survival/BlinkBodyHeatTitleText.h"

#include "core/MultipleRemaining.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void BlinkBodyHeatTitleText::Reflect(Engine::TypeInfo<BlinkBodyHeatTitleText>& type) {
    type.Field("remaining", &BlinkBodyHeatTitleText::remaining).Required();
    type.Field("title", &BlinkBodyHeatTitleText::title).Required();
    type.Field("defaultColor", &BlinkBodyHeatTitleText::defaultColor);
    type.Field("warningColor", &BlinkBodyHeatTitleText::warningColor);
}

void BlinkBodyHeatTitleText::Update() {
    title->color = remaining->IsLow() ? warningColor : defaultColor;
}

}  // namespace TarnwickGame
