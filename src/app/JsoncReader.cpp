/*
 * Parses JSON with line and block comments by recursive descent, building a tree that keeps tokens
 * as written and hangs comments on nearby values. Read starts ReadDocument; ReadValue then picks a
 * reader by the first character, and arrays and objects call back into it. They share the position
 * at_, the line counter line_ and the queue pending_, which SkipSpace fills with comments. The
 * queue has to be handed to its owner before the next value is read, or the comments would land on
 * something deeper. Errors are thrown as Failure from whatever depth they occur at, and Read turns
 * them into its Result.
 */
#include "app/JsoncReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/ui/Utf8.h"

namespace Tarnwick {

namespace {

// The loader refuses deeper trees; the reader walks recursively, so the limit also keeps the
// stack safe on a damaged file.
constexpr std::size_t MAX_DEPTH = 256;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Peek gives '\0' at the end, hence the first case. Control characters and bytes of multi-byte
// UTF-8 characters are shown in hexadecimal, since a lone byte such as 0xC3 would make the message
// invalid UTF-8.
std::string Describe(char c) {
    if (c == '\0') {
        return "the end of the file";
    }
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x80) {
        return fmt::format("the byte 0x{:02X}", static_cast<unsigned char>(c));
    }
    return fmt::format("'{}'", c);
}

}  // namespace

// The document is emptied at the start and again on failure, so the caller gets neither values of
// an earlier read nor a half-built tree. Exceptions other than Failure, such as running out of
// memory, pass through.
JsoncReader::Result JsoncReader::Read(std::string_view text, JsoncDocument& out) {
    out = JsoncDocument{};
    JsoncReader reader(text);
    Result result;
    try {
        reader.ReadDocument(out);
    } catch (const Failure& failure) {
        out = JsoncDocument{};
        result.error = failure.message;
        result.line = failure.line;
        return result;
    }
    result.ok = true;
    return result;
}

void JsoncReader::Fail(std::string message) const {
    throw Failure{std::move(message), line_};
}

void JsoncReader::Unexpected(const char* expected) const {
    Fail(fmt::format("expected {}, found {}", expected, Describe(Peek())));
}

void JsoncReader::ReadDocument(JsoncDocument& out) {
    // Some editors open a UTF-8 file with a byte order mark; it is no part of the value.
    if (text_.starts_with("\xEF\xBB\xBF")) {
        at_ = 3;
    }
    SkipSpace();
    if (AtEnd()) {
        Fail("the file holds no value");
    }
    // Taken before the value is read: in a root array or object the inner reader would otherwise
    // claim these comments for its first element.
    out.root.comments = TakePending();
    ReadValue(out.root, 0);
    // SkipSpace moves line_, so the line where the value ended is noted first.
    const int end = line_;
    SkipSpace();
    TakeTrailing(out.root, end);
    if (!AtEnd()) {
        Unexpected("the end of the file after the value");
    }
    out.endComments = TakePending();
}

void JsoncReader::ReadValue(JsoncValue& value, std::size_t depth) {
    if (value.line == 0) {
        value.line = line_;  // a member's value already has the line of its key
    }
    const char c = Peek();
    if (c == '{' || c == '[') {
        // The root has depth 0, so 256 arrays or objects may stand inside one another: the
        // innermost arrives with depth 255, and one more would arrive with 256 and be refused.
        if (depth >= MAX_DEPTH) {
            Fail(fmt::format("values are nested more than {} deep", MAX_DEPTH));
        }
        if (c == '{') {
            ReadObject(value, depth + 1);
        } else {
            ReadArray(value, depth + 1);
        }
    } else if (c == '"') {
        value.kind = JsoncValue::Kind::Text;
        ReadString(value.token, value.text);
    } else if (c == '-' || IsDigit(c)) {
        ReadNumber(value);
    } else if (c >= 'a' && c <= 'z') {
        ReadWord(value);
    } else {
        Unexpected("a value");
    }
}

// Comments after the opening bracket go to the first item, or to closingComments when the array is
// empty. EndElement leaves the closing bracket unread, so the comments waiting before it are taken
// here and then at_ steps over it.
void JsoncReader::ReadArray(JsoncValue& value, std::size_t depth) {
    value.kind = JsoncValue::Kind::Array;
    ++at_;  // [
    SkipSpace();
    if (Peek() == ']') {
        value.closingComments = TakePending();
        ++at_;
        return;
    }
    while (true) {
        JsoncValue item;
        item.comments = TakePending();
        ReadValue(item, depth);
        const bool more = EndElement(item, ']');
        value.items.push_back(std::move(item));
        if (!more) {
            value.closingComments = TakePending();
            ++at_;
            return;
        }
    }
}

void JsoncReader::ReadObject(JsoncValue& value, std::size_t depth) {
    value.kind = JsoncValue::Kind::Object;
    ++at_;  // {
    SkipSpace();
    if (Peek() == '}') {
        value.closingComments = TakePending();
        ++at_;
        return;
    }
    while (true) {
        JsoncMember member;
        member.value.comments = TakePending();
        // Set here so that ReadValue keeps the key's line even when the value starts on a later
        // one.
        member.value.line = line_;
        if (Peek() != '"') {
            Unexpected("a key in quotes");
        }
        ReadString(member.keyToken, member.key);
        if (value.Find(member.key)) {
            Fail(fmt::format("the key \"{}\" appears twice in one object", member.key));
        }
        SkipSpace();
        if (Peek() != ':') {
            Unexpected("':' after the key");
        }
        ++at_;
        SkipSpace();
        // Comments between the key and its value are added after those from before the key, as a
        // member has no separate place for them.
        for (auto& comment : TakePending()) {
            member.value.comments.push_back(std::move(comment));
        }
        ReadValue(member.value, depth);
        const bool more = EndElement(member.value, '}');
        value.members.push_back(std::move(member));
        if (!more) {
            value.closingComments = TakePending();
            ++at_;
            return;
        }
    }
}

// A comment may stand before the comma or after it on the comma's line; both trail the element.
// Comments starting on later lines stay in pending_ for the next element or the closing bracket.
bool JsoncReader::EndElement(JsoncValue& element, char close) {
    const int end = line_;
    SkipSpace();
    TakeTrailing(element, end);
    if (Peek() == ',') {
        ++at_;
        const int commaLine = line_;
        SkipSpace();
        TakeTrailing(element, commaLine);
        // Caught here so that [1, 2,] gets a message of its own rather than a complaint about a
        // missing value.
        if (Peek() == close) {
            Fail(
                fmt::format("a comma before '{}': remove the comma after the last element", close));
        }
        return true;
    }
    if (Peek() != close) {
        Unexpected(close == ']' ? "',' or ']'" : "',' or '}'");
    }
    return false;
}

void JsoncReader::ReadString(std::string& token, std::string& decoded) {
    const std::size_t start = at_;
    ++at_;  // "
    decoded.clear();
    while (true) {
        if (AtEnd() || Peek() == '\n') {
            Fail("a text without its closing quote");
        }
        const char c = text_[at_];
        // Without the cast, bytes of multi-byte characters would be refused where char is signed:
        // 0xC3 would compare as -61.
        if (static_cast<unsigned char>(c) < 0x20) {
            Fail(fmt::format("{} inside a text: write it as an escape", Describe(c)));
        }
        ++at_;
        if (c == '"') {
            break;
        }
        if (c != '\\') {
            decoded += c;
            continue;
        }
        // At the end of the text this gives '\0' and at_ moves one too far; the default case steps
        // back before it asks AtEnd.
        const char e = Peek();
        ++at_;
        switch (e) {
            case '"':
            case '\\':
            case '/':
                decoded += e;
                break;
            case 'b':
                decoded += '\b';
                break;
            case 'f':
                decoded += '\f';
                break;
            case 'n':
                decoded += '\n';
                break;
            case 'r':
                decoded += '\r';
                break;
            case 't':
                decoded += '\t';
                break;
            case 'u': {
                auto readHex = [this] {
                    std::uint32_t code = 0;
                    const char* first = text_.data() + at_;
                    const char* last = text_.data() + std::min(at_ + 4, text_.size());
                    const auto [end, error] = std::from_chars(first, last, code, 16);
                    if (error != std::errc() || end != first + 4 || *first == '+') {
                        Fail("\\u needs four hexadecimal digits");
                    }
                    at_ += 4;
                    return code;
                };
                std::uint32_t code = readHex();
                if (code >= 0xD800 && code < 0xDC00) {
                    if (Peek() != '\\' || at_ + 1 >= text_.size() || text_[at_ + 1] != 'u') {
                        Fail("a \\u escape of a high surrogate without its low one");
                    }
                    at_ += 2;
                    const std::uint32_t low = readHex();
                    if (low < 0xDC00 || low >= 0xE000) {
                        Fail("a \\u escape of a high surrogate without its low one");
                    }
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                } else if (code >= 0xDC00 && code < 0xE000) {
                    Fail("a \\u escape of a low surrogate without its high one");
                }
                Engine::Utf8::Append(decoded, static_cast<char32_t>(code));
                break;
            }
            default:
                --at_;
                Fail(fmt::format("unknown escape \\{} in a text", AtEnd() ? ' ' : e));
        }
    }
    token.assign(text_.substr(start, at_ - start));
}

// Checks the spelling without converting it, so 0.50 stays 0.50. What follows the number is left
// to the caller: in 12x the x is refused as a missing comma or bracket.
void JsoncReader::ReadNumber(JsoncValue& value) {
    const std::size_t start = at_;
    auto digits = [this] {
        const std::size_t from = at_;
        while (IsDigit(Peek())) {
            ++at_;
        }
        return at_ - from;
    };
    if (Peek() == '-') {
        ++at_;
    }
    if (Peek() == '0') {
        ++at_;
    } else if (digits() == 0) {
        Unexpected("a digit");
    }
    if (Peek() == '.') {
        ++at_;
        if (digits() == 0) {
            Unexpected("a digit after the decimal point");
        }
    }
    if (Peek() == 'e' || Peek() == 'E') {
        ++at_;
        if (Peek() == '+' || Peek() == '-') {
            ++at_;
        }
        if (digits() == 0) {
            Unexpected("a digit of the exponent");
        }
    }
    // A digit can stand here only after a first 0, because digits() consumes whole runs: 01 stops
    // at the 1.
    if (IsDigit(Peek())) {
        Fail("a number with a leading zero");
    }
    value.kind = JsoncValue::Kind::Number;
    value.token.assign(text_.substr(start, at_ - start));
}

void JsoncReader::ReadWord(JsoncValue& value) {
    const std::size_t start = at_;
    while (Peek() >= 'a' && Peek() <= 'z') {
        ++at_;
    }
    const std::string_view word = text_.substr(start, at_ - start);
    if (word == "true" || word == "false") {
        value.kind = JsoncValue::Kind::Bool;
    } else if (word == "null") {
        value.kind = JsoncValue::Kind::Null;
    } else {
        // Steps back so that the message names the word's first letter, not what follows the word.
        at_ = start;
        Unexpected("a value (true, false, null, a number, a text, [ or {)");
    }
    value.token.assign(word);
}

void JsoncReader::SkipSpace() {
    while (!AtEnd()) {
        const char c = Peek();
        if (c == '\n') {
            ++line_;
            ++at_;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++at_;
        } else if (c == '/') {
            ReadComment();
        } else {
            return;
        }
    }
}

// Called at a slash; it either moves at_ past the comment or throws, so the loop in SkipSpace
// cannot stall.
void JsoncReader::ReadComment() {
    const std::size_t start = at_;
    const int line = line_;
    const char kind = at_ + 1 < text_.size() ? text_[at_ + 1] : '\0';
    if (kind == '/') {
        // The line break is left for SkipSpace, which counts it. In a file with CRLF line ends the
        // '\r' falls to the trimming below.
        const std::size_t end = text_.find('\n', at_);
        at_ = end == std::string_view::npos ? text_.size() : end;
        std::string_view comment = text_.substr(start, at_ - start);
        while (!comment.empty() &&
               (comment.back() == ' ' || comment.back() == '\t' || comment.back() == '\r')) {
            comment.remove_suffix(1);
        }
        pending_.push_back({std::string(comment), line});
        return;
    }
    if (kind != '*') {
        Unexpected("a value");
    }
    // The search starts after the opening two characters, so their star cannot also serve as the
    // closing one.
    const std::size_t end = text_.find("*/", at_ + 2);
    if (end == std::string_view::npos) {
        Fail("a comment /* without its closing */");
    }
    // SkipSpace does not see the line breaks inside a block comment, so they are counted here. The
    // comment itself is stored with the line it starts on, which TakeTrailing compares.
    for (std::size_t i = at_; i < end; ++i) {
        line_ += text_[i] == '\n' ? 1 : 0;
    }
    at_ = end + 2;
    pending_.push_back({std::string(text_.substr(start, at_ - start)), line});
}

// Comments are queued in the order of their lines, so the first one from another line ends the
// search.
void JsoncReader::TakeTrailing(JsoncValue& value, int line) {
    while (!pending_.empty() && pending_.front().line == line) {
        if (!value.trailingComment.empty()) {
            value.trailingComment += ' ';
        }
        value.trailingComment += pending_.front().text;
        pending_.erase(pending_.begin());
    }
}

std::vector<std::string> JsoncReader::TakePending() {
    std::vector<std::string> texts;
    for (auto& comment : pending_) {
        texts.push_back(std::move(comment.text));
    }
    pending_.clear();
    return texts;
}

}  // namespace Tarnwick
