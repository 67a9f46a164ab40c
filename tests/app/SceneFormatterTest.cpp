/*
 * Checks SceneFormatter against a table of inputs with exact outputs, one malformed text, and the
 * .jsonc files under TARNWICK_CONTENT_DIR. Two tests walk the same table, one for the text written
 * and one for stability under a second run, so a new row gets both checks. For the content files
 * no expected text is kept: each is parsed before and after formatting, both trees are flattened
 * by Values into strings and compared, and LineComments does the same for the comments that
 * parsing leaves out of the values.
 */
#include "app/SceneFormatter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

#include "engine/SceneValue.h"
#include "support/Files.h"

namespace Tarnwick {
namespace {

namespace fs = std::filesystem;

// Uses EXPECT because gtest's ASSERT macros need a function returning void. After a refusal the
// caller still gets result.text, so its own comparison is reported as well.
std::string Format(const std::string& text) {
    const auto result = SceneFormatter::Format(text);
    EXPECT_TRUE(result.ok) << result.error << " at line " << result.line;
    return result.text;
}

// The texts are std::string rather than const char* because the wide-character row is concatenated
// at run time; `what` names the row in a failure message.
struct Case {
    const char* what;
    std::string in;
    std::string out;
};

const std::vector<Case>& Cases() {
    // Built on the first call and then shared by both tests. The wide-character row shows how
    // width is counted: on one line it has 88 characters, but 108 columns once its 20 wide
    // characters count two each. Another row keeps a line of 99 columns whole, so this one breaks
    // only because columns are counted, not characters.
    static const std::vector<Case> cases{
        {"a short object goes on one line", R"({"name":"A"})", "{ \"name\": \"A\" }\n"},
        {"empty lists and objects", "{\"name\": \"A\", \"tags\": [ ], \"components\": [\n]}",
         "{ \"name\": \"A\", \"tags\": [], \"components\": [] }\n"},
        {"object keys in scene order, the rest as written",
         R"({"children":[],"zeta":1,"name":"A","alpha":2,"components":[{"x":1,"type":"T"}],"active":false})",
         "{\n"
         "  \"name\": \"A\",\n"
         "  \"active\": false,\n"
         "  \"components\": [{ \"type\": \"T\", \"x\": 1 }],\n"
         "  \"children\": [],\n"
         "  \"zeta\": 1,\n"
         "  \"alpha\": 2\n"
         "}\n"},
        {"file keys in scene order, its objects as objects",
         R"({"objects":[{"tags":["x"],"name":"A"}],"include":["a.jsonc"],"scene":"s"})",
         "{ \"scene\": \"s\", \"include\": [\"a.jsonc\"], \"objects\": [{ \"name\": \"A\", "
         "\"tags\": [\"x\"] }] }\n"},
        {"an included part starts with its parent", R"({"objects":[],"parent":"Screens"})",
         "{ \"parent\": \"Screens\", \"objects\": [] }\n"},
        {"settings, records and calls keep their order",
         R"({"name":"A","components":[{"type":"T","b":{"y":1,"x":2},"a":[{"call":"C.M","target":"."}]}]})",
         "{\n"
         "  \"name\": \"A\",\n"
         "  \"components\": [{ \"type\": \"T\", \"b\": { \"y\": 1, \"x\": 2 }, \"a\": [{ "
         "\"call\": \"C.M\", \"target\": \".\" }] }]\n"
         "}\n"},
        {"tokens as written", R"([0.50, -1E3, "\u00e9\/", true, null])",
         "[0.50, -1E3, \"\\u00e9\\/\", true, null]\n"},
        {"what does not fit breaks, one element a line",
         R"({"name":"Long","components":[{"type":"Text","text":"a text long enough that the line cannot hold it"},{"type":"Image"}]})",
         "{\n"
         "  \"name\": \"Long\",\n"
         "  \"components\": [\n"
         "    { \"type\": \"Text\", \"text\": \"a text long enough that the line cannot hold it\" "
         "},\n"
         "    { \"type\": \"Image\" }\n"
         "  ]\n"
         "}\n"},
        {"wide characters count two columns",
         "[\"" + std::string(60, 'a') + "\", \"塔恩维克塔恩维克塔恩维克塔恩维克塔恩维克\"]",
         "[\n"
         "  \"" +
             std::string(60, 'a') +
             "\",\n"
             "  \"塔恩维克塔恩维克塔恩维克塔恩维克塔恩维克\"\n"
             "]\n"},
        {"comments stay with what they describe and break their container",
         "// the file\n{\"name\": \"A\", // the name\n /* block */ \"components\": [\n"
         "// first\n{\"type\": \"T\"}\n// closing\n]}\n// end\n",
         "// the file\n"
         "{\n"
         "  \"name\": \"A\", // the name\n"
         "  /* block */\n"
         "  \"components\": [\n"
         "    // first\n"
         "    { \"type\": \"T\" }\n"
         "    // closing\n"
         "  ]\n"
         "}\n"
         "// end\n"},
        {"a comment moves with its key", "{\"children\": [],\n// who\n\"name\": \"A\"}",
         "{\n"
         "  // who\n"
         "  \"name\": \"A\",\n"
         "  \"children\": []\n"
         "}\n"},
        {"blank lines, tabs and CRLF go", "{\r\n\r\n\t\"name\" :\t\"A\"   \r\n}\r\n\r\n",
         "{ \"name\": \"A\" }\n"},
    };
    return cases;
}

TEST(SceneFormatter, WritesTheCanonicalForm) {
    for (const auto& c : Cases()) {
        EXPECT_EQ(Format(c.in), c.out) << c.what;
    }
}

TEST(SceneFormatter, ChangesNothingTheSecondTime) {
    for (const auto& c : Cases()) {
        // Feeds back the formatter's own output rather than c.out, so stability is checked even
        // for a row whose expected text does not match.
        const std::string once = Format(c.in);
        EXPECT_EQ(Format(once), once) << c.what;
    }
}

TEST(SceneFormatter, RefusesAMalformedFileWithItsLine) {
    const auto result = SceneFormatter::Format("{\n\"name\": \"A\",\n}");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.line, 3);
    EXPECT_TRUE(result.text.empty());
}

// Every value of a file as the game reads it, with the members of objects sorted by key: what
// the formatter may reorder.
std::string Values(const Engine::SceneValue& value) {
    using Kind = Engine::SceneValue::Kind;
    // There is no default: each listed kind returns from its own case, and any other value falls
    // through to the "?" at the end.
    switch (value.kind) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return value.boolValue ? "true" : "false";
        case Kind::Integer:
            return std::to_string(value.integerValue);
        // Compares the number, not its spelling: 0.50 and 0.5 both give 0.5. The stream's default
        // precision keeps six significant digits.
        case Kind::Number: {
            std::ostringstream out;
            out << value.numberValue;
            return out.str();
        }
        case Kind::Text:
            // The quotes keep the text "1" apart from the number 1, and "null" apart from null.
            return "\"" + value.text + "\"";
        // Items stay in file order, so a formatter that moved them would fail the comparison. [1,
        // 2] becomes [1,2,]; the last comma does no harm because both sides are built the same
        // way.
        case Kind::Array: {
            std::string out = "[";
            for (const auto& item : value.items) {
                out += Values(item) + ",";
            }
            return out + "]";
        }
        case Kind::Object: {
            std::vector<std::string> members;
            for (const auto& member : value.members) {
                members.push_back(member.first + ":" + Values(member.second));
            }
            // Sorts the finished "key:value" strings, so {"b":1,"a":2} and {"a":2,"b":1} both
            // become {a:2,b:1,}. Nested objects were already sorted by the recursive call.
            std::sort(members.begin(), members.end());
            std::string out = "{";
            for (const auto& m : members) {
                out += m + ",";
            }
            return out + "}";
        }
    }
    return "?";
}

// Collects, in order, the comments that have a line to themselves, without their indentation,
// which formatting may change. A comment after a value on the same line is not collected. Only
// spaces are skipped, so a comment indented with a tab is not seen either.
std::vector<std::string> LineComments(const std::string& text) {
    std::vector<std::string> comments;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto start = line.find_first_not_of(' ');
        // The npos test has to come first: on an empty or blank line compare would get a position
        // past the end and throw.
        if (start != std::string::npos && line.compare(start, 2, "//") == 0) {
            comments.push_back(line.substr(start));
        }
    }
    return comments;
}

// The game's own content: formatting keeps every value and every comment, and a second run
// changes nothing.
TEST(SceneFormatter, KeepsTheValuesAndCommentsOfTheGameContent) {
    // Counts the files so that a folder with no content cannot pass by never entering the loop; at
    // least 11 are needed.
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(TARNWICK_CONTENT_DIR)) {
        if (entry.path().extension() != ".jsonc") {
            continue;
        }
        ++files;
        const std::string original = TestSupport::ReadFile(entry.path());
        const std::string once = Format(original);
        EXPECT_EQ(Format(once), once) << entry.path();
        Engine::SceneValue before;
        Engine::SceneValue after;
        // ASSERT ends the whole test at the first file that does not parse, since comparing the
        // values of a failed parse would say nothing.
        ASSERT_TRUE(Engine::SceneValue::Parse(original, 0, before).ok) << entry.path();
        ASSERT_TRUE(Engine::SceneValue::Parse(once, 0, after).ok) << entry.path();
        EXPECT_EQ(Values(before), Values(after)) << entry.path();
        EXPECT_EQ(LineComments(original), LineComments(once)) << entry.path();
    }
    EXPECT_GT(files, 10);
}

}  // namespace
}  // namespace Tarnwick
