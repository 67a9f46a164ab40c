#pragma once
// Reads JSON with comments into a JsoncDocument that keeps every comment: comments on the lines
// before a value (or an object member) belong to it, comments on the line where a value ends
// trail it, and comments before a closing bracket close its array or object. The game's loader
// reads the same files for their values only; this reader is for tools that write them back.
#include <string>
#include <string_view>
#include <vector>

#include "app/JsoncValue.h"

namespace Tarnwick {

class JsoncReader {
public:
    struct Result {
        bool ok = false;
        std::string error;
        int line = 0;  // where it went wrong
    };

    // Parses a whole file. Refuses what the loader refuses as well: trailing commas, a key twice
    // in one object, anything after the value, values nested deeper than the loader allows.
    static Result Read(std::string_view text, JsoncDocument& out);

private:
    struct Comment {
        std::string text;
        int line = 0;
    };
    struct Failure {
        std::string message;
        int line = 0;
    };

    explicit JsoncReader(std::string_view text) : text_(text) {}

    void ReadDocument(JsoncDocument& out);
    void ReadValue(JsoncValue& value, std::size_t depth);
    void ReadArray(JsoncValue& value, std::size_t depth);
    void ReadObject(JsoncValue& value, std::size_t depth);
    // After an array element or object member: its trailing comments, then ',' (true: another
    // follows) or the closing bracket (false, left to read).
    bool EndElement(JsoncValue& element, char close);
    void ReadString(std::string& token, std::string& decoded);
    void ReadNumber(JsoncValue& value);
    void ReadWord(JsoncValue& value);
    // Whitespace and comments; the comments wait in pending_ for the value they belong to.
    void SkipSpace();
    void ReadComment();
    // Pending comments that start on the given line trail the value that ended there.
    void TakeTrailing(JsoncValue& value, int line);
    std::vector<std::string> TakePending();

    bool AtEnd() const { return at_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
    [[noreturn]] void Fail(std::string message) const;
    [[noreturn]] void Unexpected(const char* expected) const;

    std::string_view text_;
    std::size_t at_ = 0;
    int line_ = 1;
    std::vector<Comment> pending_;
};

}  // namespace Tarnwick
