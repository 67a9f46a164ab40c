/*
 * Lays coloured runs out as lines in two steps. Wrap first flattens the runs into one glyph list,
 * so that a word may cross a colour change, then scans it greedily, remembering the last place a
 * break was allowed. BuildLine turns each chosen glyph range back into coloured pieces.
 */
#include "engine/ui/TextWrap.h"

#include <string>

#include "engine/ui/Utf8.h"

namespace Engine {

namespace {

// begin and end are byte offsets into the text of the run with index run, not positions in the
// whole text.
struct Glyph {
    char32_t cp;
    std::size_t run;
    std::size_t begin;
    std::size_t end;
    float width;
};

bool IsSpace(char32_t cp) {
    return cp == U' ' || cp == U'\t' || cp == 0x3000;
}

// May a line end between a and b?
bool CanBreakBetween(char32_t a, char32_t b) {
    // The ban on certain characters at a line's edge yields to a space: after one, a break is
    // still allowed.
    if (Utf8::IsNoLineStart(b) || Utf8::IsNoLineEnd(a)) {
        return IsSpace(a);
    }
    return IsSpace(a) || Utf8::IsWide(a) || Utf8::IsWide(b);
}

// Takes the half-open range from..to; an empty one gives a line with no runs and width 0. Each
// piece is measured whole, so the line's width may differ from the sum of its glyph widths.
TextLine BuildLine(const std::vector<TextRun>& runs, const std::vector<Glyph>& glyphs,
                   std::size_t from, std::size_t to, const TextWrap::Measure& measure) {
    // Spaces at the end of a line take no room.
    while (to > from && IsSpace(glyphs[to - 1].cp)) {
        --to;
    }
    TextLine line;
    std::size_t i = from;
    while (i < to) {
        const std::size_t run = glyphs[i].run;
        const std::size_t begin = glyphs[i].begin;
        std::size_t end = glyphs[i].end;
        while (i < to && glyphs[i].run == run) {
            end = glyphs[i].end;
            ++i;
        }
        TextRun piece{runs[run].text.substr(begin, end - begin), runs[run].color};
        line.width += measure(piece.text);
        line.runs.push_back(std::move(piece));
    }
    return line;
}

}  // namespace

float TextWrap::ApproximateWidth(std::string_view text, float fontSize) {
    float width = 0;
    std::size_t offset = 0;
    while (offset < text.size()) {
        width += Utf8::IsWide(Utf8::Next(text, offset)) ? fontSize : fontSize * 0.55f;
    }
    return width;
}

std::vector<TextLine> TextWrap::Wrap(const std::vector<TextRun>& runs, float maxWidth, bool wrap,
                                     const Measure& measure) {
    std::vector<Glyph> glyphs;
    std::string one;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string& text = runs[r].text;
        std::size_t offset = 0;
        while (offset < text.size()) {
            const std::size_t begin = offset;
            const char32_t cp = Utf8::Next(text, offset);
            float width = 0;
            // Single widths serve only the overflow test, so measuring is skipped when wrapping is
            // off.
            if (wrap && cp != U'\n') {
                one.assign(text, begin, offset - begin);
                width = measure(one);
            }
            glyphs.push_back(Glyph{cp, r, begin, offset, width});
        }
    }

    std::vector<TextLine> lines;
    std::size_t lineStart = 0;
    std::size_t lastBreak = 0;  // a line may end before this glyph; 0: no chance yet
    float width = 0;
    std::size_t i = 0;
    while (i < glyphs.size()) {
        const Glyph& g = glyphs[i];
        if (g.cp == U'\n') {
            lines.push_back(BuildLine(runs, glyphs, lineStart, i, measure));
            // The line break itself belongs to neither line.
            lineStart = ++i;
            lastBreak = 0;
            width = 0;
            continue;
        }
        if (i > lineStart && CanBreakBetween(glyphs[i - 1].cp, g.cp)) {
            lastBreak = i;
        }
        // Requiring i > lineStart gives every wrapped line at least one glyph, so the loop
        // advances even if maxWidth is smaller than a letter. Spaces never overflow, as BuildLine
        // trims them at the end.
        if (wrap && i > lineStart && !IsSpace(g.cp) && width + g.width > maxWidth) {
            // With glyphs 10 wide and maxWidth 40, "ab cd" overflows at d (40 + 10); lastBreak is
            // 3, so "ab" is cut off and c starts the next line.
            const std::size_t cut = lastBreak > lineStart ? lastBreak : i;
            lines.push_back(BuildLine(runs, glyphs, lineStart, cut, measure));
            lineStart = cut;
            while (lineStart < glyphs.size() && IsSpace(glyphs[lineStart].cp)) {
                ++lineStart;
            }
            lastBreak = 0;
            width = 0;
            // Glyphs after the cut move to the new line, so their widths are summed again; glyph i
            // is then retried.
            for (std::size_t k = lineStart; k < i; ++k) {
                width += glyphs[k].width;
            }
            if (lineStart > i) {
                i = lineStart;
            }
            continue;
        }
        width += g.width;
        ++i;
    }
    // Empty input still gives one empty line, and "a" followed by a line break gives two.
    if (lineStart < glyphs.size() || lines.empty() ||
        (!glyphs.empty() && glyphs.back().cp == U'\n')) {
        lines.push_back(BuildLine(runs, glyphs, lineStart, glyphs.size(), measure));
    }
    return lines;
}

}  // namespace Engine
