/*
 * Turns JSON text into a tree of SceneValue nodes in two attempts: a quick parser goes first, and
 * when it declines the text, nlohmann's event-driven parser reads it again from the start. During
 * that second pass the parser calls a Builder for each value, key and bracket, and the Builder
 * writes straight into the caller's tree, using a stack of open containers to know where the next
 * value belongs. The iterators given to the parser move a position mark that the Builder owns,
 * which is how values and errors get their line numbers. Lookup and replacement of object members
 * work on the finished tree.
 */
#include "engine/SceneValue.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/QuickSceneParser.h"

namespace Engine {

namespace {

// Deeper trees than this are not scenes but damaged or hostile files; the loader walks the tree
// recursively, so the limit also keeps the stack safe.
constexpr std::size_t MAX_DEPTH = 256;

// Walks the text for the parser and remembers how far it has read, which tells the handler below
// on which line each value stands.
struct TrackingIterator {
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at = nullptr;
    // Points at the Builder's mark, so every copy the parser makes of the iterator moves the same
    // one. It must be set before the iterator is advanced.
    const char** furthest = nullptr;

    reference operator*() const { return *at; }
    TrackingIterator& operator++() {
        ++at;
        // Only ever moves forward: a copy that lags behind must not pull the line number back.
        if (at > *furthest) {
            *furthest = at;
        }
        return *this;
    }
    TrackingIterator operator++(int) {
        TrackingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const TrackingIterator& other) const { return at == other.at; }
};

// Receives the parser's events. The method names and signatures are those nlohmann's SAX interface
// requires, and returning false from one stops the parse.
class Builder {
public:
    using json = nlohmann::json;
    using number_integer_t = json::number_integer_t;
    using number_unsigned_t = json::number_unsigned_t;
    using number_float_t = json::number_float_t;
    using string_t = json::string_t;
    using binary_t = json::binary_t;

    Builder(std::string_view text, int file, SceneValue& out)
        : begin_(text.data()), furthest_(text.data()), file_(file), out_(out) {
        lineStarts_.push_back(0);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                lineStarts_.push_back(i + 1);
            }
        }
    }

    const char** Furthest() { return &furthest_; }
    const std::string& Error() const { return error_; }
    int ErrorLine() const { return errorLine_; }

    // The line of the last character the parser has read (the lexer reads one ahead at most).
    int CurrentLine() const {
        std::size_t offset = static_cast<std::size_t>(furthest_ - begin_);
        // The mark stands one past the last character read. At 0 nothing has been read, and
        // subtracting would wrap the unsigned offset.
        if (offset > 0) {
            --offset;
        }
        auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
        return static_cast<int>(after - lineStarts_.begin());
    }

    bool null() { return Put(SceneValue{}); }
    bool boolean(bool v) {
        SceneValue value;
        value.kind = SceneValue::Kind::Bool;
        value.boolValue = v;
        return Put(std::move(value));
    }
    bool number_integer(number_integer_t v) {
        SceneValue value;
        value.kind = SceneValue::Kind::Integer;
        value.integerValue = v;
        value.numberValue = static_cast<double>(v);
        return Put(std::move(value));
    }
    bool number_unsigned(number_unsigned_t v) {
        SceneValue value;
        // The parser reports non-negative whole numbers here. 9223372036854775807 still fits and
        // stays Integer; one more becomes Number, with integerValue left at 0 and the value held
        // as a double, possibly rounded.
        if (v <= static_cast<number_unsigned_t>(INT64_MAX)) {
            value.kind = SceneValue::Kind::Integer;
            value.integerValue = static_cast<std::int64_t>(v);
        } else {
            value.kind = SceneValue::Kind::Number;
        }
        value.numberValue = static_cast<double>(v);
        return Put(std::move(value));
    }
    bool number_float(number_float_t v, const string_t&) {
        SceneValue value;
        value.kind = SceneValue::Kind::Number;
        value.numberValue = v;
        return Put(std::move(value));
    }
    bool string(string_t& v) {
        SceneValue value;
        value.kind = SceneValue::Kind::Text;
        value.text = std::move(v);
        return Put(std::move(value));
    }
    bool binary(binary_t&) { return Fail("binary values are not allowed"); }
    bool start_object(std::size_t) { return Open(SceneValue::Kind::Object); }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(SceneValue::Kind::Array); }
    bool end_array() { return Close(); }
    bool key(string_t& name) {
        // Keys arrive only while an object is the innermost open container, so the stack is not
        // empty here.
        SceneValue& object = *stack_.back();
        for (const auto& [existing, value] : object.members) {
            if (existing == name) {
                return Fail(fmt::format("the key \"{}\" appears twice in one object", name));
            }
        }
        pendingKey_ = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        if (error_.empty()) {
            std::string what = e.what();
            // Drop the library's own prefix and position; the loader adds file and line.
            auto colon = what.find("syntax error");
            // A message without those words is kept whole.
            error_ = colon == std::string::npos ? what : what.substr(colon);
            errorLine_ = CurrentLine();
        }
        return false;
    }

private:
    bool Fail(std::string message) {
        error_ = std::move(message);
        errorLine_ = CurrentLine();
        return false;
    }

    // Places a finished value where the parser is: the top level, an array or an object member.
    SceneValue* Place(SceneValue value) {
        // For a container this runs at its opening bracket, so its line is where it starts, not
        // where it ends.
        value.file = file_;
        value.line = CurrentLine();
        if (stack_.empty()) {
            out_ = std::move(value);
            haveRoot_ = true;
            return &out_;
        }
        SceneValue& parent = *stack_.back();
        if (parent.kind == SceneValue::Kind::Array) {
            parent.items.push_back(std::move(value));
            return &parent.items.back();
        }
        // The key is used up here, before a nested object can overwrite it with keys of its own.
        parent.members.push_back(SceneMember{std::move(pendingKey_), std::move(value)});
        return &parent.members.back().second;
    }
    bool Put(SceneValue value) {
        Place(std::move(value));
        return true;
    }
    bool Open(SceneValue::Kind kind) {
        // Checked before placing: 256 containers may be open at once, and the 257th stops the
        // parse.
        if (stack_.size() >= MAX_DEPTH) {
            return Fail(fmt::format("values are nested more than {} deep", MAX_DEPTH));
        }
        SceneValue value;
        value.kind = kind;
        // The container is placed while still empty and then filled through the pointer, so no
        // finished subtree has to be moved into its parent.
        stack_.push_back(Place(std::move(value)));
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }

    const char* begin_;
    const char* furthest_;
    int file_;
    SceneValue& out_;
    std::vector<std::size_t> lineStarts_;
    // Pointers stay valid: a container only grows while it is the innermost open one.
    std::vector<SceneValue*> stack_;
    std::string pendingKey_;
    bool haveRoot_ = false;
    std::string error_;
    int errorLine_ = 0;
};

}  // namespace

// A linear search; a value without members gives null whatever its kind.
const SceneValue* SceneValue::Find(std::string_view key) const {
    for (const auto& [name, value] : members) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

SceneValue* SceneValue::Find(std::string_view key) {
    return const_cast<SceneValue*>(static_cast<const SceneValue*>(this)->Find(key));
}

// Replaces the whole value, including its file and line, so later errors point to where the new
// value was written. The kind of this object is left as it is.
void SceneValue::Set(std::string key, SceneValue value) {
    if (SceneValue* existing = Find(key)) {
        *existing = std::move(value);
        return;
    }
    members.push_back(SceneMember{std::move(key), std::move(value)});
}

const char* SceneValue::KindName(Kind kind) {
    switch (kind) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return "true or false";
        case Kind::Integer:
            return "a whole number";
        case Kind::Number:
            return "a number";
        case Kind::Text:
            return "a text";
        case Kind::Array:
            return "a list";
        case Kind::Object:
            return "an object";
    }
    return "?";
}

SceneValue::ParseResult SceneValue::Parse(std::string_view text, int file, SceneValue& out) {
    if (QuickSceneParser::TryParse(text, file, out)) {
        ParseResult result;
        result.ok = true;
        return result;
    }
    return ParseFully(text, file, out);
}

SceneValue::ParseResult SceneValue::ParseFully(std::string_view text, int file, SceneValue& out) {
    // Clears whatever an earlier attempt or the caller left. On failure out may hold a partly
    // built tree, so it is meaningful only when the result is ok.
    out = SceneValue{};
    Builder builder(text, file, out);
    TrackingIterator first{text.data(), builder.Furthest()};
    TrackingIterator last{text.data() + text.size(), builder.Furthest()};
    ParseResult result;
    bool ok = false;
    try {
        // The two flags make anything after the top-level value an error and let comments be
        // skipped.
        ok = nlohmann::json::sax_parse(first, last, &builder, nlohmann::json::input_format_t::json,
                                       true, true);
    } catch (const std::exception& e) {
        // Syntax errors arrive through parse_error instead; this turns anything thrown during the
        // parse, such as a failed allocation, into an ordinary result.
        result.error = e.what();
        result.line = builder.CurrentLine();
        return result;
    }
    if (!ok) {
        result.error = builder.Error().empty() ? "the file is not valid JSON" : builder.Error();
        result.line = builder.ErrorLine();
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace Engine
