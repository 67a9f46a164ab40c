#include "presentation/TextHighlighter.h"

namespace TarnwickGame {

std::string TextHighlighter::GetHighlighted(std::string_view text) {
    std::string marked = "<color=#6A6A56FF>";
    marked += text;
    marked += "</color>";
    return marked;
}

}  // namespace TarnwickGame
