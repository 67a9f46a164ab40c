/*
 * Splits a label's alignment into two placement factors and counts text changes made through
 * SetText; setting an equal text leaves the revision alone.
 */
#include "engine/ui/Text.h"

namespace Engine {

void Text::Reflect(TypeInfo<Text>& type) {
    type.Field("text", &Text::text);
    type.Field("fontSize", &Text::fontSize);
    type.Field("color", &Text::color);
    type.Field("alignment", &Text::alignment);
    type.Field("wrap", &Text::wrap);
    type.Field("richText", &Text::richText);
    type.Field("lineSpacing", &Text::lineSpacing);
    type.Field("raycastTarget", &Text::raycastTarget);
    type.Method("SetText", &Text::SetText);
}

void Text::SetText(std::string value) {
    if (value != text) {
        text = std::move(value);
        ++revision_;
    }
}

float Text::HorizontalShare() const {
    // The enum lists three columns per row: MiddleRight is 5, 5 % 3 = 2, giving 1.
    return (static_cast<int>(alignment) % 3) * 0.5f;
}

float Text::VerticalShare() const {
    // The quotient is the row: 5 / 3 = 1, giving 0.5.
    return (static_cast<int>(alignment) / 3) * 0.5f;
}

}  // namespace Engine
