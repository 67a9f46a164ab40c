/*
 * Converts between UTF-8 bytes and code points, and sorts code points for line breaking. Next
 * takes the sequence length from the lead byte, gathers the payload bits and only then checks the
 * value; Append does the reverse. The three tests keep no state and look at a single code point.
 */
#include "engine/ui/Utf8.h"

namespace Engine {

// The offset must be below text.size() on entry, since the lead byte is read without a check. It
// moves on by at least one on every path, so a loop up to the end of the text finishes.
char32_t Utf8::Next(std::string_view text, std::size_t& offset) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(offset);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++offset;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++offset;
        return REPLACEMENT;
    }
    // The last byte needed is at offset + extra: a three-byte lead at offset 0 of a two-byte text
    // gives 2 >= 2 and is cut short.
    if (offset + extra >= text.size()) {
        ++offset;
        return REPLACEMENT;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char next = byte(offset + i);
        if ((next & 0xC0) != 0x80) {
            // Only the lead is passed over, so the byte that broke the sequence is read next as a
            // possible lead itself.
            ++offset;
            return REPLACEMENT;
        }
        // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (next & 0x3F);
    }
    static constexpr char32_t MINIMUM[] = {0, 0x80, 0x800, 0x10000};
    // Refuses values written in more bytes than they need (C0 80 gives 0, below 0x80), surrogates,
    // and values past the end of Unicode.
    if (cp < MINIMUM[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++offset;
        return REPLACEMENT;
    }
    offset += extra + 1;
    return cp;
}

void Utf8::Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Some wide code points are also barred from a line's start or end, such as 。 (U+3002), so a
// caller breaking around wide ones has to ask the two tests below as well.
bool Utf8::IsWide(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

bool Utf8::IsNoLineStart(char32_t cp) {
    switch (cp) {
        case U'。':
        case U'，':
        case U'、':
        case U'！':
        case U'？':
        case U'；':
        case U'：':
        case U'）':
        case U'」':
        case U'』':
        case U'】':
        case U'》':
        case U'〉':
        case U'”':
        case U'’':
        case U'…':
        case U'—':
        case U'.':
        case U',':
        case U'!':
        case U'?':
        case U';':
        case U':':
        case U')':
        case U']':
            return true;
        default:
            return false;
    }
}

bool Utf8::IsNoLineEnd(char32_t cp) {
    switch (cp) {
        case U'（':
        case U'「':
        case U'『':
        case U'【':
        case U'《':
        case U'〈':
        case U'“':
        case U'‘':
        case U'(':
        case U'[':
            return true;
        default:
            return false;
    }
}

}  // namespace Engine
