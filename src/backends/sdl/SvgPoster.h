#pragma once
// A picture file made without a window: an SVG drawing rasterised at its own size, with lines of
// text put over it in the game's font, saved as a PNG. For pictures the command line makes (a
// game's chart), where no scene is drawn.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Assets.h"

namespace Engine {

class SvgPoster {
public:
    struct Line {
        int x = 0, y = 0;  // its top left, in pixels of the picture
        int pixelSize = 24;
        Color color;
        std::string text;
    };

    // False with the reason in error. The font is found as the game finds it.
    static bool WritePng(const std::string& svg, const std::vector<Line>& lines,
                         const std::filesystem::path& out, std::string& error);
};

}  // namespace Engine
