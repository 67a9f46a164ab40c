#include "presentation/TextHighlighter.h"

namespace TarnwickGame {

std::string TextHighlighter::GetHighlighted(std::string_view text) {
    // A deep rust red: the result panel is light with dark text, so the marked word must be darker
    // and warmer than that text to stand out, not a grey that fades back into the panel.
    std::string marked = "<color=#8C2F14FF>";
    marked += text;
    marked += "</color>";
    return marked;
}

}  // namespace TarnwickGame
