#pragma once
// Breaks coloured text into lines no wider than a width: at spaces, at line breaks, and between
// any two Chinese characters (keeping 。，！ off the start of a line). A word longer than a whole
// line is cut between letters. The width of a piece of text comes from the caller, so the window
// and the headless back end break lines by the same rule.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/ui/TextMarkup.h"

namespace Engine {

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
};

class TextWrap {
public:
    using Measure = std::function<float(std::string_view)>;

    // wrap off: lines end only at line breaks.
    static std::vector<TextLine> Wrap(const std::vector<TextRun>& runs, float maxWidth, bool wrap,
                                      const Measure& measure);
    // The headless width: a Chinese character is one font size wide, anything else 0.55.
    static float ApproximateWidth(std::string_view text, float fontSize);
};

}  // namespace Engine
