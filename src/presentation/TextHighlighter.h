#pragma once
// Marks a word inside a result text (an item, animal or weapon name) in the highlight colour the
// text labels understand.
#include <string>
#include <string_view>

namespace TarnwickGame {

class TextHighlighter {
public:
    static std::string GetHighlighted(std::string_view text);
};

}  // namespace TarnwickGame
