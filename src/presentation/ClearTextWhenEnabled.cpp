/*
 * Writes initialText into the Text label, from Awake and again from OnEnable; the label is looked
 * up on first use and then kept.
 */
#include "presentation/ClearTextWhenEnabled.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void ClearTextWhenEnabled::Reflect(Engine::TypeInfo<ClearTextWhenEnabled>& type) {
    type.Field("initialText", &ClearTextWhenEnabled::initialText);
}

void ClearTextWhenEnabled::ResetText() {
    if (!textComponent) {
        textComponent = RequireComponent<Engine::Text>("a Text label");
    }
    if (textComponent) {
        textComponent->SetText(initialText);
    }
}

}  // namespace TarnwickGame
