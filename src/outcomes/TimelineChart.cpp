/*
 * Draws a timeline as SVG text in layers, each painted over the ones before: background, night and
 * rain shading, grid lines, the mark band, the six stat lines and the marks. Svg fixes a Frame
 * from the picture size and the first and last recorded hour, and everything placed by hour goes
 * through its X. LevelY works out the same vertical layout on its own, so a level can be placed
 * without a drawing.
 */
#include "outcomes/TimelineChart.h"

#include <fmt/format.h>

#include <algorithm>

#include "outcomes/SvgText.h"

namespace TarnwickGame {

namespace {

using Tenths = SvgText::Tenths;

// The bands of the drawing, as shares of its height.
constexpr float RAIN_BAND = 0.04f;
constexpr float MARK_BAND = 0.12f;

float StrokeOf(float height) {
    return std::max(1.5f, height / 130);
}

struct Frame {
    float left, top, width, height;  // the plot of the lines
    int firstHour, lastHour;
    float X(float hour) const {
        // At least one hour, so X never divides by zero. In a plot 960 wide from 20, over hours 0
        // to 48, hour 12 lands at 260.
        const int span = std::max(1, lastHour - firstHour);
        return left + (hour - firstHour) * width / span;
    }
    float Y(int percent) const { return top + height * (100 - percent) / 100.0f; }
};

// Draws one rectangle per run of neighbouring samples that pass the test. A negative h stretches
// it down to bottom, which is otherwise unused.
void Shading(SvgText& svg, const Timeline& timeline, const Frame& f, float bottom,
             bool (*on)(const Timeline::Hour&), float y, float h, const char* colour) {
    const auto& hours = timeline.hours;
    for (std::size_t i = 0; i < hours.size();) {
        if (!on(hours[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        // Neighbours in the list join even where hours between them have no sample.
        while (end + 1 < hours.size() && on(hours[end + 1])) {
            ++end;
        }
        // Each sample stands for the hour up to it; a lone sample still gets an hour's width.
        const float x0 = f.X(std::max<float>(f.firstHour, hours[i].hour - 0.5f));
        // The run reaches half an hour beyond both end samples, clipped to the plot: samples at
        // 10, 11 and 12 shade 9.5 to 12.5.
        const float x1 = f.X(std::min<float>(f.lastHour, hours[end].hour + 0.5f));
        svg << R"(<rect x=")" << Tenths{x0} << R"(" y=")" << Tenths{y} << R"(" width=")"
            << Tenths{std::max(1.0f, x1 - x0)} << R"(" height=")" << Tenths{h >= 0 ? h : bottom - y}
            << R"(" fill=")" << colour << R"("/>)";
        i = end + 1;
    }
}

}  // namespace

std::string TimelineChart::Svg(const Timeline& timeline, int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float rainBand = h * RAIN_BAND, markBand = h * MARK_BAND;
    const float stroke = StrokeOf(h);
    // The lines keep clear of the edges, so that a stat at 0 or 100 and a mark at the first or
    // the last hour are seen whole.
    const float bandsTop = rainBand, bandsBottom = h - markBand;
    Frame f{w * 0.02f, bandsTop + stroke * 1.5f, w * 0.96f, bandsBottom - bandsTop - stroke * 3, 0,
            1};
    if (!timeline.hours.empty()) {
        f.firstHour = timeline.hours.front().hour;
        // Record keeps hours ascending, so front and back are the extremes; a lone sample still
        // gets a range of one hour.
        f.lastHour = std::max(f.firstHour + 1, timeline.hours.back().hour);
    }
    SvgText svg;
    // About a hundred characters a sample for the six lines, and a little for the rest.
    svg.Reserve(1024 + timeline.hours.size() * Timeline::STAT_COUNT * 12 +
                timeline.marks.size() * 120);
    svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << width << R"(" height=")"
        << height << R"(" viewBox="0 0 )" << width << " " << height << R"(">)";
    svg << R"(<rect x="0" y="0" width=")" << width << R"(" height=")" << height
        << R"(" fill="#1E231F"/>)";
    Shading(
        svg, timeline, f, bandsBottom, [](const Timeline::Hour& hr) { return hr.night; }, bandsTop,
        -1, "#0A0F1C");
    Shading(
        svg, timeline, f, 0, [](const Timeline::Hour& hr) { return hr.raining; }, 0, rainBand,
        "#5C8FB8");
    for (const int level : {25, 50, 75}) {
        const Tenths y{LevelY(level, height)};
        svg << R"(<line x1="0" y1=")" << y << R"(" x2=")" << width << R"(" y2=")" << y
            << R"(" stroke="#4A524B" stroke-width=")" << Tenths{std::max(1.0f, h / 300)}
            << R"("/>)";
    }
    svg << R"(<rect x="0" y=")" << Tenths{bandsBottom} << R"(" width=")" << width << R"(" height=")"
        << Tenths{markBand} << R"(" fill="#151915"/>)";
    // Backwards, so that the first stat, CONDITION, is painted last and lies on top where lines
    // cross.
    for (int s = Timeline::STAT_COUNT - 1; s >= 0; --s) {
        if (timeline.hours.empty()) {
            break;
        }
        svg << R"(<polyline points=")";
        for (const Timeline::Hour& hr : timeline.hours) {
            svg << Tenths{f.X(static_cast<float>(hr.hour))} << "," << Tenths{f.Y(hr.stats[s])}
                << " ";
        }
        // One point makes no line, so the value is repeated at the right edge and shows as a flat
        // line.
        if (timeline.hours.size() == 1) {
            svg << Tenths{f.X(static_cast<float>(f.lastHour))} << ","
                << Tenths{f.Y(timeline.hours.front().stats[s])};
        }
        svg << R"(" fill="none" stroke=")" << STAT_COLORS[s] << R"(" stroke-width=")"
            << Tenths{stroke} << R"(" stroke-linejoin="round"/>)";
    }
    const float markTop = bandsBottom, markMid = markTop + markBand / 2;
    // Shapes hang from the middle of the band by 1.6 r, ending at 0.5 + 1.6 * 0.28 = 0.948 of its
    // height, so they stay inside it and below the action ticks, which end at 0.45.
    const float r = markBand * 0.28f;
    for (const Timeline::Mark& m : timeline.marks) {
        // Marks outside the sampled hours have no place on the axis and are left out; with no
        // samples the range is 0 to 1.
        if (m.hour < f.firstHour || m.hour > f.lastHour) {
            continue;
        }
        const float x = f.X(static_cast<float>(m.hour));
        switch (m.kind) {
            case Timeline::MarkKind::Action:
                svg << R"(<line x1=")" << Tenths{x} << R"(" y1=")"
                    << Tenths{markTop + markBand * 0.15f} << R"(" x2=")" << Tenths{x} << R"(" y2=")"
                    << Tenths{markTop + markBand * 0.45f} << R"(" stroke="#C8C2B0" stroke-width=")"
                    << Tenths{std::max(1.0f, stroke * 0.6f)} << R"("/>)";
                break;
            case Timeline::MarkKind::Wound:
            case Timeline::MarkKind::Bite:
                svg << R"(<polygon points=")" << Tenths{x} << "," << Tenths{markMid} << " "
                    << Tenths{x - r} << "," << Tenths{markMid + 1.6f * r} << " " << Tenths{x + r}
                    << "," << Tenths{markMid + 1.6f * r} << R"(" fill="#E0473C"/>)";
                break;
            case Timeline::MarkKind::PassedOut: {
                const Tenths left{x - r}, right{x + r}, top{markMid}, bottom{markMid + 1.6f * r};
                svg << R"(<path d="M)" << left << "," << top << "L" << right << "," << bottom << "M"
                    << left << "," << bottom << "L" << right << "," << top
                    << R"(" stroke="#FFFFFF" stroke-width=")" << Tenths{stroke * 0.8f} << R"("/>)";
                break;
            }
            case Timeline::MarkKind::Find:
                svg << R"(<circle cx=")" << Tenths{x} << R"(" cy=")" << Tenths{markMid + 0.8f * r}
                    << R"(" r=")" << Tenths{r * 0.8f} << R"(" fill="#6CCB5F"/>)";
                break;
        }
    }
    svg << "</svg>";
    return svg.Take();
}

float TimelineChart::LevelY(int percent, int height) {
    const float h = static_cast<float>(height), stroke = StrokeOf(h);
    // Must agree with the Frame built in Svg, or grid lines and labels part from the stat lines.
    // At height 440, level 50 lies at 22.7 + 359.4 / 2 = 202.4.
    const float top = h * RAIN_BAND + stroke * 1.5f;
    const float span = h - h * RAIN_BAND - h * MARK_BAND - stroke * 3;
    return top + span * (100 - percent) / 100.0f;
}

std::string TimelineChart::Caption(const Timeline& timeline) {
    if (timeline.hours.empty()) {
        return "没有记录";
    }
    const int first = timeline.hours.front().hour, last = timeline.hours.back().hour;
    // The total is the distance between the hours, not the number of samples: 6 to 69 gives 63.
    return fmt::format("{} 到 {}，共 {} 小时", Timeline::When(first), Timeline::When(last),
                       last - first);
}

}  // namespace TarnwickGame
