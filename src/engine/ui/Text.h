#pragma once
// A text label: UTF-8 text with a size in reference units, a colour, an alignment inside its
// rectangle and wrapping (Chinese wraps between any two characters). With richText on, the
// <color=...>...</color> markup colours parts of the text. The back end keeps a drawn texture
// per label and rebuilds it only when Revision() or the style changes.
#include <cstdint>
#include <string>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {

enum class TextAlignment : int {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
constexpr auto EnumNames(TextAlignment) {
    return std::array{"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                      "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
}

class Text : public Component {
public:
    std::string text;
    int fontSize = 40;
    Color color{0.1f, 0.1f, 0.1f, 1};
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = true;            // off: one line per paragraph, cut at the rectangle's edge
    bool richText = true;        // off: markup is shown as written
    float lineSpacing = 1;       // a multiple of the font's line height
    bool raycastTarget = false;  // labels let clicks through to what is under them by default

    static void Reflect(TypeInfo<Text>& type);

    void SetText(std::string value);
    const std::string& GetText() const { return text; }
    // Bumped by SetText; the back end also compares the text itself, so plain field writes from
    // a scene file are seen too.
    std::uint64_t Revision() const { return revision_; }

    // 0, 0.5 or 1: where the lines sit horizontally and vertically.
    float HorizontalShare() const;
    float VerticalShare() const;

private:
    std::uint64_t revision_ = 0;
};

}  // namespace Engine
