/*
 * Walks one cursor through the text by recursive descent: Value looks at the first character and
 * picks a method, and Object and Array call Value again for what they hold. On success each method
 * leaves the cursor just past what it read. On failure it returns false, which passes straight up
 * to TryParse with nothing undone, so a parser serves one text only. Lines are counted only in
 * Space, which is enough because Text refuses a raw line break.
 */
#include "engine/QuickSceneParser.h"

#include <charconv>
#include <cstdint>

namespace Engine {

namespace {

// The full parser refuses deeper trees; this one leaves them to it well before.
constexpr int MAX_DEPTH = 200;
// An object of 256 members passes and a 257th key gives up, which bounds the search at 32640
// comparisons for one object.
constexpr std::size_t MAX_KEYS = 256;
// Longer whole numbers may not fit; the full parser knows what they become.
constexpr std::ptrdiff_t MAX_DIGITS = 18;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool InRange(unsigned char c, unsigned char low, unsigned char high) {
    return c >= low && c <= high;
}

// Holds pointers into the text, which must stay alive and unchanged while it parses.
class Parser {
public:
    Parser(std::string_view text, int file)
        : at_(text.data()), end_(text.data() + text.size()), file_(file) {}

    bool Whole(SceneValue& out) {
        // A byte-order mark, or anything else not ASCII outside a text, is the full parser's.
        return Space() && Value(out) && Space() && at_ == end_;
    }

private:
    // Whitespace and comments; false on a comment that is not one.
    bool Space() {
        while (at_ < end_) {
            const char c = *at_;
            if (c == ' ' || c == '\t' || c == '\r') {
                ++at_;
            } else if (c == '\n') {
                ++line_;
                ++at_;
            } else if (c == '/') {
                if (end_ - at_ < 2) {
                    return false;
                }
                if (at_[1] == '/') {
                    at_ += 2;
                    // Stops before the line break, so that the outer loop counts it.
                    while (at_ < end_ && *at_ != '\n' && *at_ != '\r') {
                        ++at_;
                    }
                } else if (at_[1] == '*') {
                    at_ += 2;
                    for (;;) {
                        if (at_ >= end_) {
                            return false;  // never closed
                        }
                        if (*at_ == '*' && at_ + 1 < end_ && at_[1] == '/') {
                            at_ += 2;
                            break;
                        }
                        // Line breaks inside a comment count too, or every value below it would
                        // report too small a line.
                        line_ += *at_ == '\n';
                        ++at_;
                    }
                } else {
                    return false;
                }
            } else {
                return true;
            }
        }
        return true;
    }

    bool Value(SceneValue& v) {
        if (at_ >= end_) {
            return false;
        }
        v.file = file_;
        // Taken before the value is read, so an object over several lines carries the line of its
        // opening brace.
        v.line = line_;
        switch (*at_) {
            case '{':
                return Object(v);
            case '[':
                return Array(v);
            case '"':
                v.kind = SceneValue::Kind::Text;
                return Text(v.text);
            case 't':
                v.kind = SceneValue::Kind::Bool;
                v.boolValue = true;
                return Word("true");
            // For false only the kind is written, and for null nothing at all, so v must come in
            // freshly made, as each caller here passes it.
            case 'f':
                v.kind = SceneValue::Kind::Bool;
                return Word("false");
            case 'n':
                return Word("null");
            default:
                return Number(v);
        }
    }

    // Compares only the letters of the word. In "trues" the final s stays at the cursor, and the
    // caller refuses it because it expects a comma, a closing bracket or the end.
    bool Word(std::string_view word) {
        if (static_cast<std::size_t>(end_ - at_) < word.size() ||
            std::string_view(at_, word.size()) != word) {
            return false;
        }
        at_ += word.size();
        return true;
    }

    bool Object(SceneValue& v) {
        v.kind = SceneValue::Kind::Object;
        // Objects and arrays share this count, which bounds the recursion and so the stack: 200
        // levels pass and the 201st gives up. It is lowered only on success, since a failure ends
        // the whole parse.
        if (++depth_ > MAX_DEPTH) {
            return false;
        }
        ++at_;
        if (!Space() || at_ >= end_) {
            return false;
        }
        if (*at_ == '}') {
            ++at_;
            --depth_;
            return true;
        }
        // Each turn starts at the quote of a key. After a comma a closing brace is therefore
        // refused, which rules out a trailing comma.
        for (;;) {
            if (at_ >= end_ || *at_ != '"') {
                return false;
            }
            std::string key;
            if (!Text(key)) {
                return false;
            }
            // Looking for a repeated key among those read is quadratic: an object of many keys
            // (made by a tool, not by hand) is left to the full parser.
            if (v.members.size() >= MAX_KEYS) {
                return false;
            }
            for (const SceneMember& member : v.members) {
                if (member.first == key) {
                    return false;  // the full parser says which key
                }
            }
            if (!Space() || at_ >= end_ || *at_ != ':') {
                return false;
            }
            ++at_;
            if (!Space()) {
                return false;
            }
            // Added first and filled in place, which spares moving a finished subtree. The
            // reference stays valid, because parsing the value grows only lists inside it, not
            // this one.
            v.members.push_back(SceneMember{std::move(key), SceneValue{}});
            if (!Value(v.members.back().second) || !Space() || at_ >= end_) {
                return false;
            }
            if (*at_ == '}') {
                ++at_;
                --depth_;
                return true;
            }
            if (*at_ != ',') {
                return false;
            }
            ++at_;
            if (!Space()) {
                return false;
            }
        }
    }

    bool Array(SceneValue& v) {
        v.kind = SceneValue::Kind::Array;
        if (++depth_ > MAX_DEPTH) {
            return false;
        }
        ++at_;
        if (!Space() || at_ >= end_) {
            return false;
        }
        if (*at_ == ']') {
            ++at_;
            --depth_;
            return true;
        }
        for (;;) {
            // Filled in place like an object's member. In "[1,]" the closing bracket reaches
            // Number, which refuses it.
            v.items.emplace_back();
            if (!Value(v.items.back()) || !Space() || at_ >= end_) {
                return false;
            }
            if (*at_ == ']') {
                ++at_;
                --depth_;
                return true;
            }
            if (*at_ != ',') {
                return false;
            }
            ++at_;
            if (!Space()) {
                return false;
            }
        }
    }

    // The length of a well-formed UTF-8 character starting at at_, or 0.
    std::ptrdiff_t Utf8Length() const {
        const std::ptrdiff_t left = end_ - at_;
        const auto byte = [&](std::ptrdiff_t i) { return static_cast<unsigned char>(at_[i]); };
        const unsigned char c = byte(0);
        // Checks the n bytes after the first. The second byte has a range of its own, which
        // depends on the first; the rest need only be 80 to BF. For E2 82 AC, n is 2, both bytes
        // fit and the length is 3.
        const auto follows = [&](std::ptrdiff_t n, unsigned char low, unsigned char high) {
            if (left < n + 1 || !InRange(byte(1), low, high)) {
                return false;
            }
            for (std::ptrdiff_t i = 2; i <= n; ++i) {
                if (!InRange(byte(i), 0x80, 0xBF)) {
                    return false;
                }
            }
            return true;
        };
        // C0 and C1 are left out, as they could only encode ASCII in two bytes.
        if (InRange(c, 0xC2, 0xDF)) {
            return follows(1, 0x80, 0xBF) ? 2 : 0;
        }
        // A second byte below A0 would spell a character that fits in two bytes.
        if (c == 0xE0) {
            return follows(2, 0xA0, 0xBF) ? 3 : 0;
        }
        if (InRange(c, 0xE1, 0xEC) || InRange(c, 0xEE, 0xEF)) {
            return follows(2, 0x80, 0xBF) ? 3 : 0;
        }
        // A second byte from A0 up would spell a surrogate, which UTF-8 does not allow.
        if (c == 0xED) {
            return follows(2, 0x80, 0x9F) ? 3 : 0;
        }
        // A second byte below 90 would spell a character that fits in three bytes.
        if (c == 0xF0) {
            return follows(3, 0x90, 0xBF) ? 4 : 0;
        }
        if (InRange(c, 0xF1, 0xF3)) {
            return follows(3, 0x80, 0xBF) ? 4 : 0;
        }
        // 8F is the limit because Unicode ends at U+10FFFF.
        if (c == 0xF4) {
            return follows(3, 0x80, 0x8F) ? 4 : 0;
        }
        return 0;
    }

    // A quoted text at at_, unescaped into out.
    bool Text(std::string& out) {
        ++at_;
        // Marks the start of the stretch not yet copied, so plain characters are appended in one
        // go. For ab\ncd, "ab" is copied at the backslash, Escape adds the line break, and "cd" is
        // copied at the closing quote.
        const char* run = at_;
        while (at_ < end_) {
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                out.append(run, at_);
                ++at_;
                return true;
            }
            if (c < 0x20) {
                return false;
            }
            if (c < 0x80 && c != '\\') {
                ++at_;
                continue;
            }
            if (c >= 0x80) {
                const std::ptrdiff_t length = Utf8Length();
                if (length == 0) {
                    return false;
                }
                at_ += length;
                continue;
            }
            // The stretch before the backslash has to go out first, or the unescaped character
            // would land ahead of it.
            out.append(run, at_);
            if (!Escape(out)) {
                return false;
            }
            run = at_;
        }
        return false;
    }

    bool Escape(std::string& out) {
        if (end_ - at_ < 2) {
            return false;
        }
        const char c = at_[1];
        at_ += 2;
        switch (c) {
            case '"':
            case '\\':
            case '/':
                out += c;
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u':
                break;
            default:
                return false;
        }
        if (end_ - at_ < 4) {
            return false;
        }
        unsigned code = 0;
        const auto [last, error] = std::from_chars(at_, at_ + 4, code, 16);
        // All four characters must be used: in 12G4 the conversion stops at G, and last shows it.
        if (error != std::errc{} || last != at_ + 4 || at_[0] == '+' || at_[0] == '-') {
            return false;
        }
        at_ += 4;
        if (code >= 0xD800 && code <= 0xDFFF) {
            return false;  // halves of a pair: the full parser puts them together
        }
        // Written out as UTF-8 in one, two or three bytes. 00E9 gives C3 A9, and 20AC gives E2 82
        // AC.
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
        return true;
    }

    // Also the end of the road for any character that starts no value, since Value sends
    // everything else here.
    bool Number(SceneValue& v) {
        const char* start = at_;
        if (*at_ == '-') {
            ++at_;
        }
        const char* digits = at_;
        // A leading zero stands alone: "012" is read as 0, and the caller then refuses the 1.
        if (at_ < end_ && *at_ == '0') {
            ++at_;
        } else if (at_ < end_ && IsDigit(*at_)) {
            while (at_ < end_ && IsDigit(*at_)) {
                ++at_;
            }
        } else {
            return false;
        }
        // Counts the digits without the sign.
        const std::ptrdiff_t whole = at_ - digits;
        bool fraction = false;
        if (at_ < end_ && *at_ == '.') {
            ++at_;
            if (at_ >= end_ || !IsDigit(*at_)) {
                return false;
            }
            while (at_ < end_ && IsDigit(*at_)) {
                ++at_;
            }
            fraction = true;
        }
        if (at_ < end_ && (*at_ == 'e' || *at_ == 'E')) {
            ++at_;
            if (at_ < end_ && (*at_ == '+' || *at_ == '-')) {
                ++at_;
            }
            if (at_ >= end_ || !IsDigit(*at_)) {
                return false;
            }
            while (at_ < end_ && IsDigit(*at_)) {
                ++at_;
            }
            fraction = true;
        }
        // A point or an exponent makes a Number even when the value is whole: 1e3 is the Number
        // 1000, while 1000 is an Integer. Up to 18 digits always fit in 64 bits.
        if (!fraction) {
            if (whole > MAX_DIGITS) {
                return false;
            }
            std::int64_t value = 0;
            if (std::from_chars(start, at_, value).ec != std::errc{}) {
                return false;
            }
            v.kind = SceneValue::Kind::Integer;
            v.integerValue = value;
            v.numberValue = static_cast<double>(value);
            return true;
        }
        double value = 0;
        if (std::from_chars(start, at_, value).ec != std::errc{}) {
            return false;  // too large or too small: the full parser decides
        }
        v.kind = SceneValue::Kind::Number;
        v.numberValue = value;
        return true;
    }

    const char* at_;
    const char* end_;
    int file_;
    int line_ = 1;
    int depth_ = 0;
};

}  // namespace

bool QuickSceneParser::TryParse(std::string_view text, int file, SceneValue& out) {
    // Cleared first, because parsing relies on the defaults of a fresh value.
    out = SceneValue{};
    return Parser(text, file).Whole(out);
}

}  // namespace Engine
