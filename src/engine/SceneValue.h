#pragma once
// A parsed scene or template file: JSON with comments, kept as a small tree in which every value
// remembers the file and line it was written on, so that an error in a scene can point there even
// after templates and includes have been merged into one tree.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

struct SceneMember;

class SceneValue {
public:
    enum class Kind { Null, Bool, Integer, Number, Text, Array, Object };

    Kind kind = Kind::Null;
    bool boolValue = false;
    std::int64_t integerValue = 0;
    double numberValue = 0;  // also set for integers
    std::string text;
    std::vector<SceneValue> items;     // Array
    std::vector<SceneMember> members;  // Object, in file order
    int file = 0;                      // index into the loader's list of files
    int line = 0;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsObject() const { return kind == Kind::Object; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Number; }

    // The member of an object under this key, or null.
    const SceneValue* Find(std::string_view key) const;
    SceneValue* Find(std::string_view key);
    // Sets or replaces a member, keeping the position of an existing key.
    void Set(std::string key, SceneValue value);

    // What a value of this kind is called in an error ("a text", "an object" ...).
    static const char* KindName(Kind kind);

    struct ParseResult {
        bool ok = false;
        std::string error;  // the parser's message when not ok
        int line = 0;       // where it went wrong
    };
    // Parses text of one file into out; comments (// and /* */) are allowed. Duplicate keys in
    // one object are an error, since the later one would silently win.
    static ParseResult Parse(std::string_view text, int file, SceneValue& out);
    // The same by the full parser alone, which Parse leaves every file to that is not plainly
    // right, and which explains what is wrong.
    static ParseResult ParseFully(std::string_view text, int file, SceneValue& out);
};

struct SceneMember {
    std::string first;  // the key
    SceneValue second;
};

}  // namespace Engine
