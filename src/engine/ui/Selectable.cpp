#include "engine/ui/Selectable.h"

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"

namespace Engine {

void Selectable::Reflect(TypeInfo<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable);
    type.Field("targetGraphic", &Selectable::targetGraphic);
    type.Field("normalColor", &Selectable::normalColor);
    type.Field("pressedColor", &Selectable::pressedColor);
    type.Field("disabledColor", &Selectable::disabledColor);
    type.Method("SetInteractable", &Selectable::SetInteractable);
}

bool Selectable::IsInteractable() const {
    return interactable && Enabled() && Object().ActiveInHierarchy();
}

void Selectable::SetPressed(bool pressed) {
    pressed_ = pressed && IsInteractable();
    ApplyLook();
}

void Selectable::Awake() {
    if (!targetGraphic) {
        targetGraphic = GetComponent<Image>();
    }
    ApplyLook();
}

// The look changes only with what it shows (set through SetInteractable and SetPressed), so a
// button has no frame step: a screen full of them costs the frame loop nothing.
void Selectable::SetInteractable(bool value) {
    interactable = value;
    ApplyLook();
}

void Selectable::OnEnable() {
    ApplyLook();
}

void Selectable::OnDisable() {
    pressed_ = false;
}

void Selectable::ApplyLook() {
    if (!targetGraphic) {
        return;
    }
    if (!interactable) {
        targetGraphic->SetStateTint(disabledColor);
    } else if (pressed_) {
        targetGraphic->SetStateTint(pressedColor);
    } else {
        targetGraphic->SetStateTint(normalColor);
    }
}

}  // namespace Engine
