/*
 * Turns marked-up text into runs of one colour each, in three passes. Tokenise cuts the text into
 * plain stretches and well-formed tags, Parse then pairs closing tags with opening ones, and a
 * last walk keeps a stack of colours and emits the text. A tag takes effect only if it was paired;
 * otherwise its raw letters are emitted like plain text.
 */
#include "engine/ui/TextMarkup.h"

#include <array>
#include <cctype>
#include <utility>

namespace Engine {

namespace {

constexpr std::string_view OPEN = "<color=";
constexpr std::string_view CLOSE = "</color>";

// raw is a view into the text given to Parse, so tokens must not outlive it. The colour has
// meaning for Open only, and matched is set later, by the pairing pass in Parse.
struct Token {
    enum Kind { Plain, Open, Close } kind = Plain;
    std::string_view raw;
    Color color;
    bool matched = false;
};

// Red sits in the highest byte in use, and alpha, if present, in the lowest: 0xff8800 without
// alpha gives 1, 136 / 255 (about 0.53), 0 and alpha 1.
Color FromHex(unsigned value, bool withAlpha) {
    const auto channel = [&](int shift) { return ((value >> shift) & 0xFF) / 255.0f; };
    if (withAlpha) {
        return Color{channel(24), channel(16), channel(8), channel(0)};
    }
    return Color{channel(16), channel(8), channel(0), 1};
}

// The raw pieces, joined in order, give back the whole input. plainStart marks the first character
// not yet in a token, so it moves only when a tag is accepted.
std::vector<Token> Tokenise(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t plainStart = 0;
    std::size_t i = 0;
    const auto flushPlain = [&](std::size_t end) {
        if (end > plainStart) {
            tokens.push_back(
                Token{Token::Plain, text.substr(plainStart, end - plainStart), Color{}, false});
        }
    };
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(CLOSE)) {
            flushPlain(i);
            tokens.push_back(Token{Token::Close, rest.substr(0, CLOSE.size()), Color{}, false});
            i += CLOSE.size();
            plainStart = i;
            continue;
        }
        if (rest.starts_with(OPEN)) {
            // The tag's '>' must come before any further '<'. In "<color=<color=red>" the first
            // '<' therefore stays plain, and the scan goes on to find the valid tag at offset 7.
            const std::size_t end = rest.find('>');
            const std::size_t nextOpen = rest.find('<', 1);
            if (end != std::string_view::npos &&
                (nextOpen == std::string_view::npos || end < nextOpen)) {
                std::string_view value = rest.substr(OPEN.size(), end - OPEN.size());
                // The size test keeps a single quote character from counting as both the opening
                // and the closing one.
                if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
                    value = value.substr(1, value.size() - 2);
                }
                if (auto color = TextMarkup::ParseColor(value)) {
                    flushPlain(i);
                    tokens.push_back(Token{Token::Open, rest.substr(0, end + 1), *color, false});
                    i += end + 1;
                    plainStart = i;
                    continue;
                }
            }
        }
        // No tag starts here: only the '<' is stepped over, and it joins the plain stretch around
        // it.
        ++i;
    }
    flushPlain(text.size());
    return tokens;
}

}  // namespace

std::optional<Color> TextMarkup::ParseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        const std::string_view digits = value.substr(1);
        // Eight digits of four bits fill 32 bits, so the accepted lengths cannot overflow the
        // parsed value. Short forms such as #f80 are refused.
        if (digits.size() != 6 && digits.size() != 8) {
            return std::nullopt;
        }
        unsigned parsed = 0;
        for (char c : digits) {
            const int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                          : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                          : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                                      : -1;
            if (d < 0) {
                return std::nullopt;
            }
            parsed = parsed * 16 + static_cast<unsigned>(d);
        }
        return FromHex(parsed, digits.size() == 8);
    }
    static constexpr std::array<std::pair<std::string_view, unsigned>, 24> NAMES{{
        {"aqua", 0x00ffff},    {"black", 0x000000},     {"blue", 0x0000ff},
        {"brown", 0xa52a2a},   {"cyan", 0x00ffff},      {"darkblue", 0x0000a0},
        {"fuchsia", 0xff00ff}, {"green", 0x008000},     {"grey", 0x808080},
        {"gray", 0x808080},    {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
        {"magenta", 0xff00ff}, {"maroon", 0x800000},    {"navy", 0x000080},
        {"olive", 0x808000},   {"orange", 0xffa500},    {"purple", 0x800080},
        {"red", 0xff0000},     {"silver", 0xc0c0c0},    {"teal", 0x008080},
        {"white", 0xffffff},   {"yellow", 0xffff00},    {"pink", 0xffc0cb},
    }};
    // Names match exactly, including case: "red" is found, "Red" is not.
    for (const auto& [name, rgb] : NAMES) {
        if (value == name) {
            return FromHex(rgb, false);
        }
    }
    return std::nullopt;
}

std::vector<TextRun> TextMarkup::Parse(std::string_view text, Color base) {
    std::vector<Token> tokens = Tokenise(text);
    // Pair each closing tag with the nearest open one before it; what is left over is plain text.
    std::vector<std::size_t> open;
    // The stack holds the indexes of opening tags still waiting. In
    // "<color=red>a<color=blue>b</color>" the closing tag takes blue, the latest; red stays
    // unmatched, so the result is "<color=red>a" in the base colour and "b" in blue.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Open) {
            open.push_back(i);
        } else if (tokens[i].kind == Token::Close && !open.empty()) {
            tokens[open.back()].matched = true;
            tokens[i].matched = true;
            open.pop_back();
        }
    }
    std::vector<TextRun> runs;
    // The base colour stays at the bottom: only matched tags push and pop, and each matched
    // closing tag comes after its opening one, so back() is valid throughout.
    std::vector<Color> colors{base};
    const auto emit = [&](std::string_view piece) {
        if (piece.empty()) {
            return;
        }
        // Neighbours of equal colour are merged, so an unmatched tag does not split the text
        // around it into separate runs.
        if (!runs.empty() && runs.back().color == colors.back()) {
            runs.back().text.append(piece);
        } else {
            runs.push_back(TextRun{std::string(piece), colors.back()});
        }
    };
    for (const Token& token : tokens) {
        if (token.kind == Token::Plain || !token.matched) {
            emit(token.raw);
        } else if (token.kind == Token::Open) {
            // The markup colour keeps the label's own transparency, so fading a label fades all.
            colors.push_back(
                Color{token.color.r, token.color.g, token.color.b, token.color.a * base.a});
        } else {
            colors.pop_back();
        }
    }
    return runs;
}

}  // namespace Engine
