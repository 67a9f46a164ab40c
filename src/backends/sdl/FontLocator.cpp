/*
 * Asks fontconfig which installed font suits Chinese, and which characters a font file has no
 * glyph for. FindChinese gives a path and face index, by which Missing opens the same face again.
 * What fontconfig hands out belongs to its pattern, so both methods copy or use it before they
 * destroy that pattern.
 */
#include "backends/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

namespace Engine {

std::optional<FontChoice> FontLocator::FindChinese(std::string& error) {
    if (!FcInit()) {
        error = "fontconfig cannot start";
        return std::nullopt;
    }
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn"));
    // Both substitutions must come before FcFontMatch, which expects a pattern already completed
    // by the configuration and the defaults.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::optional<FontChoice> choice;
    if (match) {
        FcChar8* file = nullptr;
        int index = 0;
        FcCharSet* chars = nullptr;
        // fontconfig always returns some font; it must really hold Chinese (here: 的 and 火).
        const bool hasChinese =
            FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch &&
            FcCharSetHasChar(chars, 0x7684) && FcCharSetHasChar(chars, 0x706B);
        if (hasChinese && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            // A pattern that names no index leaves the 0 set above.
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            choice = FontChoice{reinterpret_cast<const char*>(file), index};
        }
        FcPatternDestroy(match);
    }
    if (!choice) {
        error = INSTALL_HINT;
    }
    return choice;
}

std::u32string FontLocator::Missing(const FontChoice& font, const std::u32string& characters) {
    int count = 0;
    FcPattern* pattern = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(font.path.c_str()),
                                         font.faceIndex, nullptr, &count);
    FcCharSet* chars = nullptr;
    if (pattern && FcPatternGetCharSet(pattern, FC_CHARSET, 0, &chars) != FcResultMatch) {
        chars = nullptr;
    }
    std::u32string missing;
    // With a font that holds only a, the input a, b, newline, b gives just b: the newline is
    // skipped and the second b is already listed.
    for (char32_t c : characters) {
        // Line breaks and tabs are layout, not glyphs.
        if (c < 0x20 || missing.find(c) != std::u32string::npos) {
            continue;
        }
        if (!chars || !FcCharSetHasChar(chars, c)) {
            missing += c;
        }
    }
    if (pattern) {
        FcPatternDestroy(pattern);
    }
    return missing;
}

}  // namespace Engine
