/*
 * Lays out a document as text by trying the one-line form of a value first and breaking it up when
 * that fails. WriteValue asks OneLine for the short form; WriteBroken gives each element its own
 * line and calls WriteValue again for it, so inner values may still be short. The text grows in
 * the string that Write owns and the writer refers to.
 */
#include "app/JsoncWriter.h"

#include <optional>

#include "engine/ui/Utf8.h"

namespace Tarnwick {

namespace {

bool HasComments(const JsoncValue& value) {
    return !value.comments.empty() || !value.trailingComment.empty();
}

// The value on one line, or nothing when it holds a comment or would be wider than budget.
std::optional<std::string> OneLine(const JsoncValue& value, int budget) {
    // A scalar comes back whatever its width, as it cannot be broken; WriteBroken therefore gets
    // only arrays and objects.
    if (value.kind != JsoncValue::Kind::Array && value.kind != JsoncValue::Kind::Object) {
        return value.token;
    }
    if (!value.closingComments.empty()) {
        return std::nullopt;
    }
    const bool object = value.IsObject();
    const std::size_t count = object ? value.members.size() : value.items.size();
    if (count == 0) {
        return std::string(object ? "{}" : "[]");
    }
    std::string line = object ? "{ " : "[";
    for (std::size_t i = 0; i < count; ++i) {
        const JsoncValue& element = object ? value.members[i].value : value.items[i];
        // The comments around value itself are not looked at, since the caller writes them on
        // either side of it.
        if (HasComments(element)) {
            return std::nullopt;
        }
        if (i > 0) {
            line += ", ";
        }
        if (object) {
            line += value.members[i].keyToken;
            line += ": ";
        }
        // The element gets what is left of the budget: with 10 columns and "[1, " written, 6
        // remain. The closing bracket is not set aside, so the full line is measured again at the
        // end.
        const auto inner = OneLine(element, budget - JsoncWriter::Columns(line));
        if (!inner) {
            return std::nullopt;
        }
        line += *inner;
        if (JsoncWriter::Columns(line) > budget) {
            return std::nullopt;
        }
    }
    line += object ? " }" : "]";
    if (JsoncWriter::Columns(line) > budget) {
        return std::nullopt;
    }
    return line;
}

}  // namespace

int JsoncWriter::Columns(const std::string& text) {
    int columns = 0;
    // Next moves offset past one character, so the loop itself has no step.
    for (std::size_t offset = 0; offset < text.size();) {
        columns += Engine::Utf8::IsWide(Engine::Utf8::Next(text, offset)) ? 2 : 1;
    }
    return columns;
}

std::string JsoncWriter::Write(const JsoncDocument& document) {
    std::string out;
    JsoncWriter writer(out);
    writer.WriteComments(document.root.comments, 0);
    writer.WriteValue(document.root, 0, 0, 0);
    if (!document.root.trailingComment.empty()) {
        out += ' ';
        out += document.root.trailingComment;
    }
    out += '\n';
    writer.WriteComments(document.endComments, 0);
    return out;
}

void JsoncWriter::Pad(int indent) {
    out_.append(static_cast<std::size_t>(indent), ' ');
}

void JsoncWriter::WriteComments(const std::vector<std::string>& comments, int indent) {
    for (const auto& comment : comments) {
        Pad(indent);
        out_ += comment;
        out_ += '\n';
    }
}

void JsoncWriter::WriteValue(const JsoncValue& value, int indent, int lead, int tail) {
    // For a key of 6 columns with its quotes at indent 2 and a comma to follow, lead is 8 and tail
    // 1, which leaves 100 - 2 - 8 - 1 = 89 columns.
    if (const auto line = OneLine(value, LINE_WIDTH - indent - lead - tail)) {
        out_ += *line;
        return;
    }
    WriteBroken(value, indent);
}

void JsoncWriter::WriteBroken(const JsoncValue& value, int indent) {
    const bool object = value.IsObject();
    const std::size_t count = object ? value.members.size() : value.items.size();
    const int inner = indent + INDENT;
    out_ += object ? "{\n" : "[\n";
    for (std::size_t i = 0; i < count; ++i) {
        const JsoncValue& element = object ? value.members[i].value : value.items[i];
        const bool last = i + 1 == count;
        WriteComments(element.comments, inner);
        Pad(inner);
        int lead = 0;
        if (object) {
            out_ += value.members[i].keyToken;
            out_ += ": ";
            lead = Columns(value.members[i].keyToken) + 2;
        }
        WriteValue(element, inner, lead, last ? 0 : 1);
        // The comma goes before the trailing comment, as a line comment would swallow it.
        if (!last) {
            out_ += ',';
        }
        if (!element.trailingComment.empty()) {
            out_ += ' ';
            out_ += element.trailingComment;
        }
        out_ += '\n';
    }
    WriteComments(value.closingComments, inner);
    Pad(indent);
    out_ += object ? '}' : ']';
}

}  // namespace Tarnwick
