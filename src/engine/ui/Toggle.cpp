/*
 * Keeps an on/off state and its checkmark object in step. SetIsOn also notifies; a plain write to
 * isOn is only picked up by Update, which calls no handlers.
 */
#include "engine/ui/Toggle.h"

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"

namespace Engine {

void Toggle::Reflect(TypeInfo<Toggle>& type) {
    type.Inherit<Selectable>();
    type.Field("isOn", &Toggle::isOn);
    type.Field("onValueChanged", &Toggle::onValueChanged);
    type.Field("graphic", &Toggle::graphic);
    type.Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool value) {
    // An unchanged value notifies nobody, so a handler may set the same state again without
    // looping.
    if (value == isOn) {
        return;
    }
    isOn = value;
    ShowGraphic();
    handlers_.Invoke(onValueChanged, Object(), isOn, [](ArgKind wanted, MethodArg& arg, bool on) {
        // The new state is offered only to methods that want a bool.
        if (wanted == ArgKind::Bool) {
            arg.kind = ArgKind::Bool;
            arg.boolValue = on;
        }
    });
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    ShowGraphic();
}

void Toggle::OnPointerClick() {
    if (IsInteractable()) {
        SetIsOn(!isOn);
    }
}

// isOn is a plain field that a screen may write; the checkmark follows it each frame.
void Toggle::Update() {
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    // Comparing first avoids a SetActive call on every frame.
    if (graphic && graphic->Object().ActiveSelf() != isOn) {
        graphic->Object().SetActive(isOn);
    }
}

}  // namespace Engine
