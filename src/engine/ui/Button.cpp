#include "engine/ui/Button.h"

namespace Engine {

void Button::Reflect(TypeInfo<Button>& type) {
    type.Inherit<Selectable>();
    type.Field("onClick", &Button::onClick);
    type.Method("Invoke", &Button::Invoke);
}

void Button::OnPointerClick() {
    if (IsInteractable()) {
        Invoke();
    }
}

void Button::Invoke() {
    handlers_.Invoke(onClick, Object());
}

}  // namespace Engine
