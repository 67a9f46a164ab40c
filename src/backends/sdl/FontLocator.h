#pragma once
// Finds the font for the game's Chinese texts with fontconfig: the best match for lang=zh-cn
// that really covers Chinese, with its face index (a .ttc holds several faces).
#include <optional>
#include <string>

namespace Engine {

struct FontChoice {
    std::string path;
    int faceIndex = 0;
};

class FontLocator {
public:
    // What to tell the player when no font with Chinese glyphs is installed.
    static constexpr const char* INSTALL_HINT =
        "no font with Chinese glyphs was found: install the Debian package fonts-noto-cjk "
        "(Noto Sans CJK SC), or name a font file with --font";

    static std::optional<FontChoice> FindChinese(std::string& error);
    // The characters (in the order given, each once) that the font has no glyph for; every
    // character when the font file cannot be read.
    static std::u32string Missing(const FontChoice& font, const std::u32string& characters);
};

}  // namespace Engine
