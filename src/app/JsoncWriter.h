#pragma once
// Writes a JsoncDocument in one compact layout: an array or object goes on one line when it fits
// in LINE_WIDTH columns and holds no comment, and otherwise puts each element on a line of its
// own, indented by INDENT. Tokens are written as they were read and members in the order they
// stand, so the layout depends on the values alone: writing what was read from a written file
// gives the same text again.
#include <string>

#include "app/JsoncValue.h"

namespace Tarnwick {

class JsoncWriter {
public:
    static constexpr int LINE_WIDTH = 100;
    static constexpr int INDENT = 2;

    static std::string Write(const JsoncDocument& document);

    // Columns a text takes in an editor: Chinese and other wide characters count two.
    static int Columns(const std::string& text);

private:
    explicit JsoncWriter(std::string& out) : out_(out) {}

    // Writes value at the current position; lead is the width of what stands before it on its
    // line past the indent (a key), tail of what must follow it (a comma).
    void WriteValue(const JsoncValue& value, int indent, int lead, int tail);
    void WriteBroken(const JsoncValue& value, int indent);
    void WriteComments(const std::vector<std::string>& comments, int indent);
    void Pad(int indent);

    std::string& out_;
};

}  // namespace Tarnwick
