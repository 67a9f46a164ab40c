// The drawing's numbers as the fixed form with one decimal: the same text the format library
// gives, ties to even on the float's exact value, the sign of a negative zero kept.
#include "outcomes/SvgText.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

using TarnwickGame::SvgText;

std::string Tenths(float value) {
    SvgText text;
    text << SvgText::Tenths{value};
    return text.Take();
}

TEST(SvgText, TenthsAreRoundedHalfToEvenOnTheExactValue) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0.0"},
        {0.25f, "0.2"},  // ties, exact in a float, go to the even tenth
        {0.75f, "0.8"},
        {12.25f, "12.2"},
        {2.5f, "2.5"},
        {12.35f, "12.4"},  // 12.35f is a little above 12.35
        {12.45f, "12.4"},  // and 12.45f a little below 12.45
        {0.05f, "0.1"},
        {999.95f, "1000.0"},  // a carry into a new digit
        {19.96f, "20.0"},
        {-0.01f, "-0.0"},
        {-0.0f, "-0.0"},
        {-0.25f, "-0.2"},
        {-17.6f, "-17.6"},
        {1e7f, "10000000.0"},
        {4294967296.0f, "4294967296.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tenths(c.value), c.text) << c.value;
        EXPECT_EQ(Tenths(c.value), fmt::format("{:.1f}", c.value)) << c.value;
    }
}

TEST(SvgText, TenthsMatchTheFormatLibraryOverTheDrawingsRangeAndBeyond) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> drawing(-50.0f, 2000.0f);
    for (int i = 0; i < 200000; ++i) {
        const float value = drawing(random);
        ASSERT_EQ(Tenths(value), fmt::format("{:.1f}", value)) << value;
    }
    // Any finite float at all, and every quarter (the ties) up to a few thousand.
    for (int i = 0; i < 200000; ++i) {
        const std::uint32_t bits = random();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) {
            continue;
        }
        ASSERT_EQ(Tenths(value), fmt::format("{:.1f}", value)) << value;
    }
    for (int quarter = -400; quarter < 40000; ++quarter) {
        const float value = static_cast<float>(quarter) / 4;
        ASSERT_EQ(Tenths(value), fmt::format("{:.1f}", value)) << value;
    }
}

TEST(SvgText, WholeNumbersAndTextAreAppendedInOrder) {
    SvgText text;
    text << "<svg width=\"" << 1000 << "\" x=\"" << -7 << "\" y=\""
         << std::numeric_limits<int>::min() << "\">";
    EXPECT_EQ(text.Take(), "<svg width=\"1000\" x=\"-7\" y=\"-2147483648\">");
}

}  // namespace
