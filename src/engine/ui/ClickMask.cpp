/*
 * Passes each click to the bound methods, then the handlers, without conditions.
 */
#include "engine/ui/ClickMask.h"

namespace Engine {

void ClickMask::Reflect(TypeInfo<ClickMask>& type) {
    type.Field("onClick", &ClickMask::onClick);
}

void ClickMask::OnPointerClick() {
    handlers_.Invoke(onClick, Object());
}

}  // namespace Engine
