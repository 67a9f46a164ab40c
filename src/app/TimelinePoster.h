#pragma once
// A game's timeline as a picture file for the command line: the chart as the game shows it, its
// legend, its caption and the recap under it.
#include <filesystem>
#include <string>

#include "outcomes/Timeline.h"

namespace Tarnwick {

class TimelinePoster {
public:
    static constexpr int WIDTH = 1200, CHART_HEIGHT = 520;

    // False with the reason in error.
    static bool WritePng(const TarnwickGame::Timeline& timeline, const std::filesystem::path& out,
                         std::string& error);
};

}  // namespace Tarnwick
