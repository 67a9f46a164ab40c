#pragma once
// Reading UTF-8 one code point at a time. A damaged byte reads as U+FFFD and moves on by one, so
// a broken string never stops a label from drawing.
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

class Utf8 {
public:
    static constexpr char32_t REPLACEMENT = 0xFFFD;

    // The code point at offset, and the offset after it.
    static char32_t Next(std::string_view text, std::size_t& offset);
    static void Append(std::string& out, char32_t codePoint);
    // Ideographs, kana, hangul and the full-width forms: lines may break on either side of them.
    static bool IsWide(char32_t codePoint);
    // Punctuation that must not begin a line (。，！) or end one (（「).
    static bool IsNoLineStart(char32_t codePoint);
    static bool IsNoLineEnd(char32_t codePoint);
};

}  // namespace Engine
