#include "outcomes/SvgText.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>

namespace TarnwickGame {

SvgText& SvgText::operator<<(int number) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    text_.append(digits, end);
    return *this;
}

SvgText& SvgText::operator<<(Tenths number) {
    const float value = number.value;
    // A float times ten is exact in a double (24 bits of mantissa and 4 more), so rounding it to
    // the nearest whole number, ties to even, is the correctly rounded tenth.
    const double tenths = static_cast<double>(value) * 10;
    if (!std::isfinite(tenths) || std::fabs(tenths) >= 1e18) {
        text_ += fmt::format("{:.1f}", value);
        return *this;
    }
    const auto whole = static_cast<std::uint64_t>(std::fabs(std::nearbyint(tenths)));
    if (std::signbit(value)) {
        text_ += '-';
    }
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, whole / 10).ptr;
    text_.append(digits, end);
    text_ += '.';
    text_ += static_cast<char>('0' + whole % 10);
    return *this;
}

}  // namespace TarnwickGame
