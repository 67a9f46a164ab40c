// The quick parser gives the very tree of the full parser (values, kinds, lines) or leaves the
// file to it: on every scene and template file of the game, and on texts made to trip it.
#include "engine/QuickSceneParser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using Engine::QuickSceneParser;
using Engine::SceneValue;

// Where two trees first differ ("" when they are the same), with its path.
std::string Difference(const SceneValue& a, const SceneValue& b, const std::string& path = "$") {
    // The number is compared by its bytes, since == would take -0.0 and 0.0 as equal. The sizes
    // are compared here too, so that the loops below can use the indexes of a on b.
    if (a.kind != b.kind || a.file != b.file || a.line != b.line || a.boolValue != b.boolValue ||
        a.integerValue != b.integerValue ||
        std::memcmp(&a.numberValue, &b.numberValue, sizeof(double)) != 0 || a.text != b.text ||
        a.items.size() != b.items.size() || a.members.size() != b.members.size()) {
        return path + " (line " + std::to_string(a.line) + " and " + std::to_string(b.line) + ")";
    }
    for (std::size_t i = 0; i < a.items.size(); ++i) {
        // Goes down depth first and extends the path on the way, so a difference in the third
        // entry of a list "objects" is reported at $.objects[2].
        if (auto d = Difference(a.items[i], b.items[i], path + "[" + std::to_string(i) + "]");
            !d.empty()) {
            return d;
        }
    }
    for (std::size_t i = 0; i < a.members.size(); ++i) {
        // Members are compared by position, so the same keys in another order count as a
        // difference.
        if (a.members[i].first != b.members[i].first) {
            return path + "." + a.members[i].first + " against " + b.members[i].first;
        }
        if (auto d = Difference(a.members[i].second, b.members[i].second,
                                path + "." + a.members[i].first);
            !d.empty()) {
            return d;
        }
    }
    return "";
}

TEST(QuickSceneParser, ReadsEveryFileOfTheGameAsTheFullParserDoes) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TARNWICK_CONTENT_DIR)) {
        if (entry.path().extension() != ".jsonc") {
            continue;
        }
        // Binary mode keeps returns and line ends as they are in the file.
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        SceneValue full, quick;
        ASSERT_TRUE(SceneValue::ParseFully(text, 7, full).ok) << entry.path();
        // The game's own files must all be taken by the quick parser; leaving one to the full
        // parser would be allowed in use but fails here.
        ASSERT_TRUE(QuickSceneParser::TryParse(text, 7, quick)) << entry.path();
        EXPECT_EQ(Difference(quick, full), "") << entry.path();
        ++files;
    }
    // Guards against a wrong or empty folder, for which the loop would pass without reading
    // anything.
    EXPECT_GT(files, 20);
}

// An object of count keys "k0" ... with a number each.
std::string ManyKeys(int count) {
    // ManyKeys(3) gives {"k0": 0, "k1": 1, "k2": 2}; the comma is put before each key except the
    // first.
    std::string text = "{";
    for (int i = 0; i < count; ++i) {
        text += (i ? ", \"k" : "\"k") + std::to_string(i) + "\": " + std::to_string(i);
    }
    return text + "}";
}

TEST(QuickSceneParser, GivesTheFullParsersTreeOrLeavesTheTextToIt) {
    struct Case {
        const char* what;
        std::string text;
        // False means only that the quick parser leaves the text alone. Whether the text is valid
        // is for the full parser to say.
        bool quick;  // whether the quick parser takes it
    };
    // Several cases sit on either side of a limit: whole numbers of 18 digits are taken and those
    // of 19 are not, lists nested 150 deep but not 300, 200 keys but not 300. The numbers
    // 1.7976931348623157e308 and 4.9e-324 are the largest and smallest positive doubles, and 1e400
    // and 1e-400 lie beyond them. A return ends a line comment, so "b" is read as the next key and
    // needs the comma before it. The bytes c0 af spell a slash in two bytes instead of one, and ed
    // a0 80 is the surrogate U+D800.
    const Case cases[] = {
        {"values on their lines",
         "// a scene\n{\n  \"a\": 1,\n  \"b\": [true, false,\n null],\n \"c\": {}\n}\n", true},
        {"block comments over lines", "/* one\ntwo */ {\"a\" /* in */ : /*\n*/ \"x\" } // end",
         true},
        {"a line comment ended by a return", "{\"a\": 1 // one\r\"b\": 2}", false},
        {"a line comment ended by a return, then a comma", "{\"a\": 1, // one\r\"b\": 2}", true},
        {"numbers",
         "[0, -0, 12, -12, 999999999999999999, -999999999999999999, 1.5, -0.0, 1e3, 2E-2, "
         "0.1, 6.02e23, 1.7976931348623157e308, 4.9e-324]",
         true},
        {"whole numbers past what 18 digits hold",
         "[9223372036854775807, 9223372036854775808, -9223372036854775808, "
         "18446744073709551616]",
         false},
        {"a number too large", "[1e400]", false},
        {"a number too small", "[1e-400]", false},
        {"escapes", R"(["a\"b\\c\/d\b\f\n\r\t", "\u0041\u00e9\u4e2d\u0000z", "\uFFFF"])", true},
        {"an escaped pair", R"(["\ud83d\ude00"])", false},
        {"a lone half of a pair", R"(["\udc00"])", false},
        {"UTF-8 of each length", "[\"a\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80\"]", true},
        {"a broken UTF-8 character", "[\"\xe4\xb8\"]", false},
        {"an overlong UTF-8 character", "[\"\xc0\xaf\"]", false},
        {"an encoded half of a pair", "[\"\xed\xa0\x80\"]", false},
        {"a control character in a text", "[\"a\tb\"]", false},
        {"a byte-order mark", "\xef\xbb\xbf{}", false},
        {"a key twice", "{\"a\": 1, \"a\": 2}", false},
        {"a comma too many", "{\"a\": 1,}", false},
        {"a comma too many in a list", "[1,]", false},
        {"a comment never closed", "{} /* open", false},
        {"a lone slash", "{} /", false},
        {"leading zero", "[01]", false},
        {"a word half written", "[tru]", false},
        {"something after the end", "{} {}", false},
        {"nothing", "  // only a comment\n", false},
        {"a text never closed", "[\"abc", false},
        {"an unknown escape", R"(["\x41"])", false},
        {"nested deep", std::string(150, '[') + std::string(150, ']'), true},
        {"nested deeper than the full parser takes", std::string(300, '[') + std::string(300, ']'),
         false},
        {"a scalar alone", "  \"just this\"  ", true},
        {"many keys", ManyKeys(200), true},
        {"more keys than it looks through for a repeat", ManyKeys(300), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneValue full, quick;
        // The result of the full parser is the yardstick for both the quick parser and Parse
        // below.
        const auto result = SceneValue::ParseFully(c.text, 3, full);
        EXPECT_EQ(QuickSceneParser::TryParse(c.text, 3, quick), c.quick);
        // A text that the quick parser takes must be one that the full parser accepts, otherwise
        // errors would go unreported.
        if (c.quick) {
            ASSERT_TRUE(result.ok) << result.error;
            EXPECT_EQ(Difference(quick, full), "");
        }
        // Whichever parser reads it, Parse gives what the full parser gives, errors and all.
        SceneValue parsed;
        // Parse is the entry that chooses between the two, so its message and line must match even
        // for texts the quick parser turned down; a half-filled tree from a failed attempt must
        // not show either.
        const auto through = SceneValue::Parse(c.text, 3, parsed);
        EXPECT_EQ(through.ok, result.ok);
        EXPECT_EQ(through.error, result.error);
        EXPECT_EQ(through.line, result.line);
        if (result.ok) {
            EXPECT_EQ(Difference(parsed, full), "");
        }
    }
}

}  // namespace
