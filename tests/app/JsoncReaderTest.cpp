/*
 * Feeds short JSONC texts to JsoncReader::Read and checks either the JsoncDocument it fills or the
 * error and line it returns. Accepted texts go through ReadOk, and the tests then look at tokens,
 * decoded texts, comments and line numbers in the document. Refused texts stand in one table of
 * text, line and part of the message, which a single loop runs through.
 */
#include "app/JsoncReader.h"

#include <gtest/gtest.h>

#include <string>

namespace Tarnwick {
namespace {

// EXPECT_TRUE does not stop the test, so after a refusal the caller still gets a document and its
// own checks run too.
JsoncDocument ReadOk(const std::string& text) {
    JsoncDocument document;
    const auto result = JsoncReader::Read(text, document);
    EXPECT_TRUE(result.ok) << result.error << " at line " << result.line;
    return document;
}

TEST(JsoncReader, KeepsTokensAsWrittenAndDecodesTexts) {
    const auto doc =
        ReadOk(R"({"a": 0.50, "b": -1e+3, "c": "\u00e9\n\ud83d\ude00", "d": [true, null]})");
    ASSERT_TRUE(doc.root.IsObject());
    EXPECT_EQ(doc.root.Find("a")->token, "0.50");
    EXPECT_EQ(doc.root.Find("b")->token, "-1e+3");
    EXPECT_EQ(doc.root.Find("c")->token, R"("\u00e9\n\ud83d\ude00")");
    EXPECT_EQ(doc.root.Find("c")->text, "\xC3\xA9\n\xF0\x9F\x98\x80");
    const JsoncValue* d = doc.root.Find("d");
    ASSERT_TRUE(d && d->IsArray());
    EXPECT_EQ(d->items[0].kind, JsoncValue::Kind::Bool);
    EXPECT_EQ(d->items[1].kind, JsoncValue::Kind::Null);
    EXPECT_EQ(doc.root.Find("missing"), nullptr);
}

TEST(JsoncReader, AttachesEachCommentToWhatItDescribes) {
    const auto doc = ReadOk(
        "// about the file\n"
        "{\n"
        "  // about a\n"
        "  /* and more */ \"a\": 1, // after a\n"
        "  \"b\": [\n"
        "    2 /* after 2 */ // and again\n"
        "    // before the end of b\n"
        "  ],\n"
        "  \"c\": /* between */ 3\n"
        "  // before the end of the object\n"
        "} // after the root\n"
        "// at the end\n");
    EXPECT_EQ(doc.root.comments, std::vector<std::string>{"// about the file"});
    EXPECT_EQ(doc.root.trailingComment, "// after the root");
    EXPECT_EQ(doc.endComments, std::vector<std::string>{"// at the end"});
    const JsoncValue& a = doc.root.members[0].value;
    EXPECT_EQ(a.comments, (std::vector<std::string>{"// about a", "/* and more */"}));
    EXPECT_EQ(a.trailingComment, "// after a");
    const JsoncValue& b = doc.root.members[1].value;
    // Two comments that follow a value on its line end up in one string, with the space between
    // them kept. The comment on the next line belongs to the closing bracket instead.
    EXPECT_EQ(b.items[0].trailingComment, "/* after 2 */ // and again");
    EXPECT_EQ(b.closingComments, std::vector<std::string>{"// before the end of b"});
    EXPECT_EQ(doc.root.members[2].value.comments, std::vector<std::string>{"/* between */"});
    EXPECT_EQ(doc.root.closingComments,
              std::vector<std::string>{"// before the end of the object"});
}

TEST(JsoncReader, RemembersTheLineOfEachValueAndKey) {
    const auto doc = ReadOk("{\n\"a\":\n  1,\n/* two\nlines */\n\"b\": [\n\n7]}");
    EXPECT_EQ(doc.root.line, 1);
    EXPECT_EQ(doc.root.Find("a")->line, 2);
    EXPECT_EQ(doc.root.Find("b")->line, 6);
    EXPECT_EQ(doc.root.Find("b")->items[0].line, 8);
}

TEST(JsoncReader, SkipsAByteOrderMark) {
    const auto doc = ReadOk("\xEF\xBB\xBF{}");
    EXPECT_TRUE(doc.root.IsObject());
}

TEST(JsoncReader, RefusesMalformedTextNamingTheLine) {
    struct Case {
        std::string text;
        int line;
        std::string says;
    };
    const std::vector<Case> cases{
        {"", 1, "holds no value"},
        {"// only a comment\n", 2, "holds no value"},
        {"{\"a\": 1,\n}", 2, "comma before '}'"},
        {"[1,\n2,\n]", 3, "comma before ']'"},
        {"{\n\"a\": 1\n\"b\": 2}", 3, "expected ',' or '}'"},
        {"[1 2]", 1, "expected ',' or ']'"},
        {"{\"a\": 1, \"a\": 2}", 1, "the key \"a\" appears twice"},
        {"{a: 1}", 1, "expected a key in quotes"},
        {"{\"a\" 1}", 1, "expected ':' after the key"},
        {"\n\"open", 2, "without its closing quote"},
        {"\"tab\there\"", 1, "write it as an escape"},
        {"\"\\x\"", 1, "unknown escape \\x"},
        {"\"\\u12\"", 1, "four hexadecimal digits"},
        {"\"\\ud800\"", 1, "high surrogate"},
        {"\"\\udc00\"", 1, "low surrogate"},
        {"01", 1, "leading zero"},
        {"1.", 1, "after the decimal point"},
        {"-", 1, "expected a digit"},
        {"1e", 1, "exponent"},
        {"tru", 1, "expected a value"},
        {"{} x", 1, "the end of the file after the value"},
        {"[1]\n[2]", 2, "the end of the file after the value"},
        {"/* open\n\n", 1, "without its closing */"},
        {"{\"a\": / 1}", 1, "expected a value"},
        {std::string(300, '[') + std::string(300, ']'), 1, "nested more than 256 deep"},
    };
    for (const auto& c : cases) {
        JsoncDocument document;
        const auto result = JsoncReader::Read(c.text, document);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_EQ(result.line, c.line) << c.text << ": " << result.error;
        EXPECT_NE(result.error.find(c.says), std::string::npos) << c.text << ": " << result.error;
    }
}

}  // namespace
}  // namespace Tarnwick
