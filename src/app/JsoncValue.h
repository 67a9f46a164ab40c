#pragma once
// A scene file as its author wrote it, for tools that rewrite it: JSON values with their tokens as
// written (numbers and texts are not re-spelt) and the comments around them, so that a file can
// be laid out anew without losing a word of what a modder put in it.
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick {

struct JsoncMember;

struct JsoncValue {
    enum class Kind { Null, Bool, Number, Text, Array, Object };

    Kind kind = Kind::Null;
    // Scalars: the token exactly as written ("12", "0.50", "true", "\"a\\u00e9\"").
    std::string token;
    // Text: the decoded text.
    std::string text;
    std::vector<JsoncValue> items;     // Array
    std::vector<JsoncMember> members;  // Object, in the order written
    int line = 0;                      // where the value (or its member's key) starts

    // Comments on the lines before the value (before its key, in an object), in order.
    std::vector<std::string> comments;
    // Comments after the value on the line where it ends, joined by a space.
    std::string trailingComment;
    // Arrays and objects: comments after the last element, before the closing bracket.
    std::vector<std::string> closingComments;

    bool IsObject() const { return kind == Kind::Object; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsText() const { return kind == Kind::Text; }

    const JsoncValue* Find(std::string_view key) const;
    JsoncValue* Find(std::string_view key);
};

struct JsoncMember {
    std::string key;       // decoded
    std::string keyToken;  // as written, with its quotes
    JsoncValue value;      // holds the member's comments
};

struct JsoncDocument {
    JsoncValue root;
    // Comments after the root value, to the end of the file.
    std::vector<std::string> endComments;
};

}  // namespace Tarnwick
