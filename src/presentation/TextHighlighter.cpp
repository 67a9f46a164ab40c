#include "presentation/TextHighlighter.h"

namespace TarnwickGame {

std::string TextHighlighter::GetHighlighted(std::string_view text) {
    // Gold, brighter than the light text of the result screens it sits in, so that the marked word
    // stands out rather than fading back.
    std::string marked = "<color=#E8C36AFF>";
    marked += text;
    marked += "</color>";
    return marked;
}

}  // namespace TarnwickGame
