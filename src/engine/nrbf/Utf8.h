#pragma once
// Strict UTF-8 check for the text of string records: no overlong forms, no surrogates, nothing
// above U+10FFFF, no truncated sequences.
#include <cstddef>
#include <optional>
#include <string_view>

namespace Engine::Nrbf {

class Utf8 {
public:
    // The offset inside the text of the first byte that is not valid UTF-8, or nothing.
    static std::optional<std::size_t> FirstInvalidByte(std::string_view text);
};

}  // namespace Engine::Nrbf
