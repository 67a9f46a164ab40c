/*
 * Reduces the interactable and pressed flags to one tint on the target image. Setters store their
 * flag first and call ApplyLook second, since it reads the stored flags and takes no arguments.
 * Awake must find the image before its own ApplyLook call, which does nothing without one.
 */
#include "engine/ui/Selectable.h"

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"

namespace Engine {

void Selectable::Reflect(TypeInfo<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable_);
    type.Field("targetGraphic", &Selectable::targetGraphic);
    type.Field("normalColor", &Selectable::normalColor);
    type.Field("pressedColor", &Selectable::pressedColor);
    type.Field("disabledColor", &Selectable::disabledColor);
    type.Method("SetInteractable", &Selectable::SetInteractable);
}

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    ApplyLook();
}

bool Selectable::IsInteractable() const {
    return interactable_ && Enabled() && Object().ActiveInHierarchy();
}

void Selectable::SetPressed(bool pressed) {
    // A press is refused while clicks are not taken; false clears the flag in any state.
    pressed_ = pressed && IsInteractable();
    ApplyLook();
}

void Selectable::Awake() {
    if (!targetGraphic) {
        targetGraphic = GetComponent<Image>();
    }
    ApplyLook();
}

void Selectable::OnEnable() {
    ApplyLook();
}

// A press does not outlive the button being switched off; the look shows that when it is back.
void Selectable::OnDisable() {
    pressed_ = false;
}

void Selectable::ApplyLook() {
    if (!targetGraphic) {
        return;
    }
    // Disabled is tested before pressed, so it hides a press that is still held.
    if (!interactable_) {
        targetGraphic->SetStateTint(disabledColor);
    } else if (pressed_) {
        targetGraphic->SetStateTint(pressedColor);
    } else {
        targetGraphic->SetStateTint(normalColor);
    }
}

}  // namespace Engine
