#pragma once
// The chart of a timeline as an SVG drawing: the six vital stats as lines over the game's hours
// (0 to 100 percent of each counter), the nights shaded, the rain as a band along the top, and
// the marks along the bottom: a tick for each action, a red triangle for a wound or a bite, a
// white cross for a passing out, a green dot for a find. It holds no words, so that any
// rasteriser draws all of it; the screens put the legend and the caption beside it.
#include <array>
#include <string>

#include "outcomes/Timeline.h"

namespace TarnwickGame {

class TimelineChart {
public:
    // The colours of the stats' lines, in the timeline's order, as "#RRGGBB".
    static constexpr std::array<const char*, Timeline::STAT_COUNT> STAT_COLORS{
        "#E0584C", "#F0A040", "#E8D44D", "#7CC46A", "#4FA3E0", "#B985E0"};

    static std::string Svg(const Timeline& timeline, int width, int height);
    // Where a level of the stats lies in a drawing of this height, from its top: the grid lines
    // of 25, 50 and 75 percent that labels beside the drawing name.
    static float LevelY(int percent, int height);
    // "第 1 天 12:00 到 第 4 天 03:00，共 63 小时", or that nothing was recorded.
    static std::string Caption(const Timeline& timeline);
};

}  // namespace TarnwickGame
