#pragma once
// Text of an SVG drawing built by appending: the chart is drawn again as a timeline grows, and
// formatting each number through a format string cost more than all the rest of the drawing.
// Numbers come out as the fixed form with one decimal ("12.3", "-0.0") that the drawings have
// always used, rounded half to even on the float's exact value.
#include <string>
#include <string_view>

namespace TarnwickGame {

class SvgText {
public:
    // A number written with one decimal.
    struct Tenths {
        float value;
    };

    SvgText& operator<<(std::string_view text) {
        text_.append(text);
        return *this;
    }
    SvgText& operator<<(int number);
    SvgText& operator<<(Tenths number);

    void Reserve(std::size_t length) { text_.reserve(length); }
    std::string Take() { return std::move(text_); }

private:
    std::string text_;
};

}  // namespace TarnwickGame
