/*
 * Checks how coloured runs are broken into lines no wider than a limit, and that each piece keeps
 * its colour. The width of text comes from a function passed in, here a fixed ten units a
 * character, so a limit of 40 means four characters.
 */
#include "engine/ui/TextWrap.h"

#include <gtest/gtest.h>

#include "engine/ui/Utf8.h"

using Engine::Color;
using Engine::TextLine;
using Engine::TextRun;
using Engine::TextWrap;

namespace {

// Every character ten units wide, so widths are easy to reason about.
float Tens(std::string_view text) {
    float width = 0;
    std::size_t offset = 0;
    while (offset < text.size()) {
        // Next moves the offset past one whole character, so a Chinese character of three bytes
        // counts ten units, not thirty.
        Engine::Utf8::Next(text, offset);
        width += 10;
    }
    return width;
}

// Joins the runs of each line into one string, so cases can compare text alone.
std::vector<std::string> Lines(const std::string& text, float width, bool wrap = true) {
    std::vector<std::string> out;
    for (const TextLine& line : TextWrap::Wrap({TextRun{text, Color{}}}, width, wrap, Tens)) {
        std::string joined;
        for (const auto& run : line.runs) {
            joined += run.text;
        }
        out.push_back(joined);
    }
    return out;
}

using V = std::vector<std::string>;

TEST(TextWrap, BreaksLinesAtSpacesBetweenChineseCharactersAndAtLineBreaks) {
    struct Case {
        const char* name;
        std::string text;
        float width;
        V expected;
    };
    // In the comma row three characters fit, but the comma may not start a line, so the character
    // before it moves down with it: two characters, then three, then two. An empty text still
    // gives one empty line.
    const Case cases[] = {
        {"fits", "short", 100, V{"short"}},
        {"at spaces", "the fire is low", 80, V{"the fire", "is low"}},
        {"chinese without spaces", "今天天气很冷需要生火", 40, V{"今天天气", "很冷需要", "生火"}},
        {"no comma at line start", "我很冷，想生火", 30, V{"我很", "冷，想", "生火"}},
        {"line breaks", "a\nb\n\nc", 100, V{"a", "b", "", "c"}},
        {"long word cut", "abcdefghij", 40, V{"abcd", "efgh", "ij"}},
        {"mixed", "Day 3 第三天", 60, V{"Day 3", "第三天"}},
        {"empty", "", 100, V{""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Lines(c.text, c.width), c.expected) << c.name;
    }
}

TEST(TextWrap, WithoutWrappingOnlyLineBreaksEndLines) {
    EXPECT_EQ(Lines("a long line of text\nnext", 30, false), (V{"a long line of text", "next"}));
}

TEST(TextWrap, ColouredRunsStayColouredAcrossLinesAndWidthsLeaveOutTrailingSpaces) {
    const Color red{1, 0, 0, 1};
    const auto lines =
        TextWrap::Wrap({TextRun{"ab ", Color{}}, TextRun{"cd ef", red}}, 50, true, Tens);
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].runs.size(), 2u);
    EXPECT_EQ(lines[0].runs[1].text, "cd");
    EXPECT_EQ(lines[0].runs[1].color, red);
    EXPECT_FLOAT_EQ(lines[0].width, 50);
    EXPECT_EQ(lines[1].runs[0].text, "ef");
    EXPECT_EQ(lines[1].runs[0].color, red);
}

TEST(TextWrap, DamagedUtf8NeverStopsTheLabel) {
    // A byte that is never valid in UTF-8, then the first two bytes of a three-byte character.
    const std::string broken = "ok\xff\xe4\xbd";
    const auto lines = Lines(broken, 20);
    EXPECT_FALSE(lines.empty());
    std::size_t offset = 0;
    int count = 0;
    while (offset < broken.size()) {
        Engine::Utf8::Next(broken, offset);
        ++count;
    }
    // Each damaged byte counts as one step: two letters and three bad bytes. Next must always move
    // forward, or this loop would not end.
    EXPECT_EQ(count, 5);
}

}  // namespace
