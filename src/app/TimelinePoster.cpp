/*
 * Composes one SVG from a background, the chart's inner drawing and the legend's swatches, and
 * gathers the words apart from it as positioned lines. Both go to SvgPoster::WritePng, whose
 * result and error text are passed on. Positions run downward from the chart's height, and the
 * number of recap lines sets the height of the whole picture.
 */
#include "app/TimelinePoster.h"

#include <fmt/format.h>

#include "backends/sdl/SvgPoster.h"
#include "outcomes/TimelineChart.h"
#include "outcomes/TimelineRecap.h"

namespace Tarnwick {

using TarnwickGame::Timeline;
using TarnwickGame::TimelineChart;

bool TimelinePoster::WritePng(const Timeline& timeline, const std::filesystem::path& out,
                              std::string& error) {
    // Each block is placed from the one above it: legend at 534, caption at 590, recap at 640.
    constexpr int legendY = CHART_HEIGHT + 14, captionY = legendY + 56, recapY = captionY + 50;
    constexpr int lineHeight = 44, itemWidth = WIDTH / Timeline::STAT_COUNT;
    const std::vector<std::string> recap =
        TarnwickGame::TimelineRecap::Lines(timeline, timeline.ending);
    // Three recap lines give 640 + 3 * 44 + 24 = 796; with none the picture is 664 high.
    const int height = recapY + static_cast<int>(recap.size()) * lineHeight + 24;

    // The chart's drawing inside a taller one that holds the legend's swatches too.
    const std::string chart = TimelineChart::Svg(timeline, WIDTH, CHART_HEIGHT);
    // The chart goes inside the new svg element, so its own outer tags are cut off. This needs its
    // text to begin with the svg tag, with no declaration before it.
    const std::size_t open = chart.find('>');
    const std::size_t close = chart.rfind("</svg>");
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)",
        WIDTH, height);
    // Comes before the chart because SVG paints later elements over earlier ones.
    svg +=
        fmt::format(R"(<rect x="0" y="0" width="{}" height="{}" fill="#1A1E1B"/>)", WIDTH, height);
    svg += chart.substr(open + 1, close - open - 1);
    std::vector<Engine::SvgPoster::Line> lines;
    const Engine::Color text{0.93f, 0.91f, 0.85f, 1}, dim{0.72f, 0.70f, 0.64f, 1};
    for (int s = 0; s < Timeline::STAT_COUNT; ++s) {
        const int x = s * itemWidth + 24;
        svg += fmt::format(R"(<rect x="{}" y="{}" width="44" height="24" fill="{}"/>)", x,
                           legendY + 10, TimelineChart::STAT_COLORS[s]);
        // The swatch is 44 wide, so a name at x + 56 starts 12 to the right of it.
        lines.push_back({x + 56, legendY, 32, text, Timeline::STAT_NAMES[s]});
    }
    for (const int level : {75, 50, 25}) {
        lines.push_back({8, static_cast<int>(TimelineChart::LevelY(level, CHART_HEIGHT)) - 30, 22,
                         dim, std::to_string(level) + "%"});
    }
    svg += "</svg>";
    lines.push_back({24, captionY, 28, dim, TimelineChart::Caption(timeline)});
    for (std::size_t i = 0; i < recap.size(); ++i) {
        lines.push_back({24, recapY + static_cast<int>(i) * lineHeight, 30, text, recap[i]});
    }
    return Engine::SvgPoster::WritePng(svg, lines, out, error);
}

}  // namespace Tarnwick
