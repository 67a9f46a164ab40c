#pragma once
// The colour markup of the game's texts: <color=red>...</color>, <color=#ff8800>...</color>,
// nested. A tag that is never closed, a closing tag with no opening one and a colour that is not
// known are shown as the letters they are, so a typo in a text is visible instead of fatal.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"

namespace Engine {

struct TextRun {
    std::string text;
    Color color;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

class TextMarkup {
public:
    static std::vector<TextRun> Parse(std::string_view text, Color base);
    // A colour name ("red", "grey" ...), #rrggbb or #rrggbbaa; nothing for anything else.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace Engine
