/*
 * Checks that a label's text is cut into runs of one colour each, starting from a base colour and
 * changing at colour tags. Tags that do not pair up or name no known colour stay in the text as
 * written, so nothing the author typed is lost. The last test calls the colour parser on its own,
 * where a value it cannot read gives an empty result.
 */
#include "engine/ui/TextMarkup.h"

#include <gtest/gtest.h>

using Engine::Color;
using Engine::TextMarkup;
using Engine::TextRun;

namespace {

const Color BASE{0.1f, 0.1f, 0.1f, 1};
const Color RED{1, 0, 0, 1};
const Color YELLOW{1, 1, 0, 1};
// The green part is hex 88, which is 8 * 16 + 8 = 136 out of 255.
const Color ORANGE_HEX{1, 136 / 255.0f, 0, 1};

struct MarkupCase {
    const char* name;
    const char* text;
    std::vector<TextRun> expected;
};

TEST(TextMarkup, SplitsTextIntoColouredRuns) {
    // In the row with the inner tag unclosed, the single closing tag pairs with the nearest
    // opening one, yellow. The red tag is left without a partner, so it becomes plain text and
    // joins the "a" in one base-coloured run.
    const MarkupCase cases[] = {
        {"plain", "no tags", {{"no tags", BASE}}},
        {"named", "a <color=red>fire</color> b", {{"a ", BASE}, {"fire", RED}, {" b", BASE}}},
        {"hex", "<color=#ff8800>warm</color>", {{"warm", ORANGE_HEX}}},
        {"quoted", "<color=\"yellow\">sun</color>", {{"sun", YELLOW}}},
        {"nested",
         "<color=red>hot <color=yellow>very</color> hot</color>!",
         {{"hot ", RED}, {"very", YELLOW}, {" hot", RED}, {"!", BASE}}},
        {"chinese", "体温<color=red>过低</color>。", {{"体温", BASE}, {"过低", RED}, {"。", BASE}}},
        {"unclosed is plain", "<color=red>open", {{"<color=red>open", BASE}}},
        {"stray close is plain", "a</color>b", {{"a</color>b", BASE}}},
        {"unknown colour is plain",
         "<color=blurple>x</color>",
         {{"<color=blurple>x</color>", BASE}}},
        {"bad hex is plain", "<color=#12345>x</color>", {{"<color=#12345>x</color>", BASE}}},
        {"no closing bracket", "<color=red x", {{"<color=red x", BASE}}},
        {"inner unclosed, outer closed",
         "<color=red>a<color=yellow>b</color>",
         {{"<color=red>a", BASE}, {"b", YELLOW}}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextMarkup::Parse(c.text, BASE), c.expected) << c.name;
    }
}

TEST(TextMarkup, MarkupColoursKeepTheLabelsTransparency) {
    // The tag gives no alpha, so the run takes the 0.5 of the base colour.
    const auto runs = TextMarkup::Parse("<color=red>x</color>", Color{0, 0, 0, 0.5f});
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_FLOAT_EQ(runs[0].color.a, 0.5f);
}

TEST(TextMarkup, ParsesColourValues) {
    // Eight digits carry alpha last: hex 80 is 128 of 255.
    EXPECT_EQ(TextMarkup::ParseColor("#00FF0080"), (Color{0, 1, 0, 128 / 255.0f}));
    EXPECT_EQ(TextMarkup::ParseColor("grey"), TextMarkup::ParseColor("gray"));
    EXPECT_FALSE(TextMarkup::ParseColor("#gg0000"));
    // Colour names are matched with their case.
    EXPECT_FALSE(TextMarkup::ParseColor("Red"));
    EXPECT_FALSE(TextMarkup::ParseColor(""));
}

}  // namespace
