// The chart's drawing: a line per stat, a shade per night, a band piece per spell of rain and a
// sign per mark, placed by the hour.
#include "outcomes/TimelineChart.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace TarnwickGame {
namespace {

int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// Two days and nights from noon of the first day, a spell of rain in the second night.
Timeline TwoNights() {
    Timeline t;
    for (int hour = 6; hour <= 54; ++hour) {
        Timeline::Hour h;
        h.hour = hour;
        h.stats = {90, 80, 70, 60, 50, 40};
        h.night = hour % 24 >= 12;
        h.raining = hour >= 40 && hour < 44;
        t.hours.push_back(h);
    }
    return t;
}

TEST(TimelineChart, EachNightIsShadedOnceAndEachSpellOfRainBandedOnce) {
    const std::string svg = TimelineChart::Svg(TwoNights(), 1000, 440);
    EXPECT_EQ(Occurrences(svg, R"(fill="#0A0F1C")"), 2);
    EXPECT_EQ(Occurrences(svg, R"(fill="#5C8FB8")"), 1);
}

TEST(TimelineChart, EveryStatIsALineThroughEveryHour) {
    const Timeline t = TwoNights();
    const std::string svg = TimelineChart::Svg(t, 1000, 440);
    for (const char* colour : TimelineChart::STAT_COLORS) {
        const std::regex line(
            std::string(R"re(<polyline points="([^"]*)" fill="none" stroke=")re") + colour);
        std::smatch found;
        ASSERT_TRUE(std::regex_search(svg, found, line)) << colour;
        EXPECT_EQ(Occurrences(found[1].str(), ","), static_cast<int>(t.hours.size()));
    }
    // The first hour near the left edge, the last near the right.
    EXPECT_NE(svg.find(R"(points="20.0,)"), std::string::npos);
    EXPECT_NE(svg.find(" 980.0,"), std::string::npos);
}

TEST(TimelineChart, MarksAreDrawnByKindAndOnlyWithinTheHoursShown) {
    Timeline t = TwoNights();
    t.AddMark(10, Timeline::MarkKind::Action, "收集木柴");
    t.AddMark(11, Timeline::MarkKind::Action, "生火");
    t.AddMark(20, Timeline::MarkKind::Wound, "被熊抓伤");
    t.AddMark(21, Timeline::MarkKind::Bite, "被蛇咬伤");
    t.AddMark(30, Timeline::MarkKind::PassedOut, "你昏倒了");
    t.AddMark(31, Timeline::MarkKind::Find, "抓到了鱼");
    t.AddMark(90, Timeline::MarkKind::Action, "after the last hour");
    const std::string svg = TimelineChart::Svg(t, 1000, 440);
    EXPECT_EQ(Occurrences(svg, R"(stroke="#C8C2B0")"), 2);
    EXPECT_EQ(Occurrences(svg, "<polygon"), 2);
    EXPECT_EQ(Occurrences(svg, R"(stroke="#FFFFFF")"), 1);
    EXPECT_EQ(Occurrences(svg, "<circle"), 1);
}

TEST(TimelineChart, AnEmptyTimelineIsAnEmptyFrame) {
    const std::string svg = TimelineChart::Svg(Timeline{}, 1000, 440);
    EXPECT_EQ(svg.find("<polyline"), std::string::npos);
    EXPECT_EQ(TimelineChart::Caption(Timeline{}), "没有记录");
}

// Three days of a survivor whose stats move every hour, with nights, two spells of rain and a
// mark of every kind (one past the last hour).
Timeline ChangingDays() {
    Timeline t;
    for (int hour = 3; hour <= 75; ++hour) {
        Timeline::Hour h;
        h.hour = hour;
        for (int s = 0; s < Timeline::STAT_COUNT; ++s) {
            h.stats[s] = static_cast<std::uint8_t>((hour * 7 + s * 13) % 101);
        }
        h.night = hour % 24 >= 12;
        h.raining = (hour >= 20 && hour < 23) || hour == 60;
        t.hours.push_back(h);
    }
    t.AddMark(3, Timeline::MarkKind::Action, "a");
    t.AddMark(17, Timeline::MarkKind::Wound, "b");
    t.AddMark(18, Timeline::MarkKind::Bite, "c");
    t.AddMark(40, Timeline::MarkKind::PassedOut, "d");
    t.AddMark(75, Timeline::MarkKind::Find, "e");
    t.AddMark(90, Timeline::MarkKind::Action, "f");
    return t;
}

// The drawings' text is what the screens have always rasterised, to the byte: kept in a file,
// one drawing a line, for a full chart at the screen's size and at an odd one, a single hour and
// an empty timeline.
TEST(TimelineChart, TheDrawingIsTheKnownTextToTheByte) {
    std::ifstream in(std::string(TARNWICK_TEST_DATA) + "/outcomes/timeline_charts.txt",
                     std::ios::binary);
    ASSERT_TRUE(in);
    std::vector<std::string> known;
    for (std::string line; std::getline(in, line);) {
        known.push_back(line);
    }
    ASSERT_EQ(known.size(), 4u);
    Timeline one;
    Timeline::Hour h;
    h.hour = 9;
    h.stats = {100, 0, 50, 25, 75, 1};
    h.night = true;
    one.hours.push_back(h);
    one.AddMark(9, Timeline::MarkKind::PassedOut, "x");
    EXPECT_EQ(TimelineChart::Svg(ChangingDays(), 1000, 440), known[0]);
    EXPECT_EQ(TimelineChart::Svg(ChangingDays(), 777, 333), known[1]);
    EXPECT_EQ(TimelineChart::Svg(one, 1000, 440), known[2]);
    EXPECT_EQ(TimelineChart::Svg(Timeline{}, 1000, 440), known[3]);
}

TEST(TimelineChart, TheCaptionNamesTheHoursSpanned) {
    EXPECT_EQ(TimelineChart::Caption(TwoNights()), "第 1 天 12:00 到 第 3 天 12:00，共 48 小时");
}

}  // namespace
}  // namespace TarnwickGame
