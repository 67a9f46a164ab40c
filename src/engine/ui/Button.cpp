#include "engine/ui/Button.h"

#include "engine/EventBus.h"

namespace Engine {

void Button::Reflect(TypeInfo<Button>& type) {
    type.Inherit<Selectable>();
    type.Field("onClick", &Button::onClick);
    type.Method("Invoke", &Button::Invoke);
    type.Raises(PRESSED_EVENT, RaiseMode::ListenerOptional);
}

void Button::OnPointerClick() {
    if (IsInteractable()) {
        // Before the calls: a press that changes the screen is still heard as a press.
        Bus().Raise(PRESSED_EVENT, RaiseMode::ListenerOptional);
        Invoke();
    }
}

void Button::Invoke() {
    handlers_.Invoke(onClick, Object());
}

}  // namespace Engine
