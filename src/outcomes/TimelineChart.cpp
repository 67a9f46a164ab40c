#include "outcomes/TimelineChart.h"

#include <fmt/format.h>

#include <algorithm>

namespace TarnwickGame {

namespace {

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
        const int span = std::max(1, lastHour - firstHour);
        return left + (hour - firstHour) * width / span;
    }
    float Y(int percent) const { return top + height * (100 - percent) / 100.0f; }
};

void Shading(std::string& svg, const Timeline& timeline, const Frame& f, float bottom,
             bool (*on)(const Timeline::Hour&), float y, float h, const char* colour) {
    const auto& hours = timeline.hours;
    for (std::size_t i = 0; i < hours.size();) {
        if (!on(hours[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end + 1 < hours.size() && on(hours[end + 1])) {
            ++end;
        }
        // Each sample stands for the hour up to it; a lone sample still gets an hour's width.
        const float x0 = f.X(std::max<float>(f.firstHour, hours[i].hour - 0.5f));
        const float x1 = f.X(std::min<float>(f.lastHour, hours[end].hour + 0.5f));
        svg +=
            fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" fill="{}"/>)",
                        x0, y, std::max(1.0f, x1 - x0), h >= 0 ? h : bottom - y, colour);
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
        f.lastHour = std::max(f.firstHour + 1, timeline.hours.back().hour);
    }
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)",
        width, height);
    svg +=
        fmt::format(R"(<rect x="0" y="0" width="{}" height="{}" fill="#1E231F"/>)", width, height);
    Shading(
        svg, timeline, f, bandsBottom, [](const Timeline::Hour& hr) { return hr.night; }, bandsTop,
        -1, "#0A0F1C");
    Shading(
        svg, timeline, f, 0, [](const Timeline::Hour& hr) { return hr.raining; }, 0, rainBand,
        "#5C8FB8");
    for (const int level : {25, 50, 75}) {
        svg += fmt::format(
            R"(<line x1="0" y1="{0:.1f}" x2="{1}" y2="{0:.1f}" stroke="#4A524B" stroke-width="{2:.1f}"/>)",
            LevelY(level, height), width, std::max(1.0f, h / 300));
    }
    svg += fmt::format(R"(<rect x="0" y="{:.1f}" width="{}" height="{:.1f}" fill="#151915"/>)",
                       bandsBottom, width, markBand);
    for (int s = Timeline::STAT_COUNT - 1; s >= 0; --s) {
        if (timeline.hours.empty()) {
            break;
        }
        std::string points;
        for (const Timeline::Hour& hr : timeline.hours) {
            points +=
                fmt::format("{:.1f},{:.1f} ", f.X(static_cast<float>(hr.hour)), f.Y(hr.stats[s]));
        }
        if (timeline.hours.size() == 1) {
            points += fmt::format("{:.1f},{:.1f}", f.X(static_cast<float>(f.lastHour)),
                                  f.Y(timeline.hours.front().stats[s]));
        }
        svg += fmt::format(
            R"(<polyline points="{}" fill="none" stroke="{}" stroke-width="{:.1f}" stroke-linejoin="round"/>)",
            points, STAT_COLORS[s], stroke);
    }
    const float markTop = bandsBottom, markMid = markTop + markBand / 2;
    const float r = markBand * 0.28f;
    for (const Timeline::Mark& m : timeline.marks) {
        if (m.hour < f.firstHour || m.hour > f.lastHour) {
            continue;
        }
        const float x = f.X(static_cast<float>(m.hour));
        switch (m.kind) {
            case Timeline::MarkKind::Action:
                svg += fmt::format(
                    R"(<line x1="{0:.1f}" y1="{1:.1f}" x2="{0:.1f}" y2="{2:.1f}" stroke="#C8C2B0" stroke-width="{3:.1f}"/>)",
                    x, markTop + markBand * 0.15f, markTop + markBand * 0.45f,
                    std::max(1.0f, stroke * 0.6f));
                break;
            case Timeline::MarkKind::Wound:
            case Timeline::MarkKind::Bite:
                svg += fmt::format(
                    R"(<polygon points="{:.1f},{:.1f} {:.1f},{:.1f} {:.1f},{:.1f}" fill="#E0473C"/>)",
                    x, markMid, x - r, markMid + 1.6f * r, x + r, markMid + 1.6f * r);
                break;
            case Timeline::MarkKind::PassedOut:
                svg += fmt::format(
                    R"(<path d="M{0:.1f},{1:.1f}L{2:.1f},{3:.1f}M{0:.1f},{3:.1f}L{2:.1f},{1:.1f}" stroke="#FFFFFF" stroke-width="{4:.1f}"/>)",
                    x - r, markMid, x + r, markMid + 1.6f * r, stroke * 0.8f);
                break;
            case Timeline::MarkKind::Find:
                svg += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="#6CCB5F"/>)",
                                   x, markMid + 0.8f * r, r * 0.8f);
                break;
        }
    }
    svg += "</svg>";
    return svg;
}

float TimelineChart::LevelY(int percent, int height) {
    const float h = static_cast<float>(height), stroke = StrokeOf(h);
    const float top = h * RAIN_BAND + stroke * 1.5f;
    const float span = h - h * RAIN_BAND - h * MARK_BAND - stroke * 3;
    return top + span * (100 - percent) / 100.0f;
}

std::string TimelineChart::Caption(const Timeline& timeline) {
    if (timeline.hours.empty()) {
        return "没有记录";
    }
    const int first = timeline.hours.front().hour, last = timeline.hours.back().hour;
    return fmt::format("{} 到 {}，共 {} 小时", Timeline::When(first), Timeline::When(last),
                       last - first);
}

}  // namespace TarnwickGame
