#pragma once
// Which texts of a scene the game's font cannot draw: every character of every label (markup
// included, since unknown tags are drawn as written) is looked up in the font's character map.
#include <string>
#include <vector>

#include "backends/sdl/FontLocator.h"

namespace Engine {

class Scene;

struct FontGap {
    std::string objectPath;
    std::string missing;  // the characters without a glyph, as UTF-8
};

class FontCoverage {
public:
    // The gaps of a scene's labels in this font.
    static std::vector<FontGap> Check(const Scene& scene, const FontChoice& font);
    // The same with the font the game would find; false (and the install hint in error) when
    // there is none.
    static bool CheckWithGameFont(const Scene& scene, std::vector<FontGap>& gaps,
                                  std::string& error);
};

}  // namespace Engine
