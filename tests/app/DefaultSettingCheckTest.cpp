/*
 * Tests the check that warns of scene settings which repeat a type's default value. A test
 * component with known defaults is registered, scene and template files are written to a temporary
 * folder, and the check runs over them by itself. The tests then compare the report line by line.
 * They cover values equal to the default in several spellings, values that must pass without a
 * warning, and settings in templates and included files.
 */
#include "app/DefaultSettingCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <array>

#include <sstream>

#include "engine/Engine.h"
#include "support/Files.h"
#include "support/TempFolder.h"

namespace Tarnwick {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// A nested value with two different defaults, 0 and 10, so that a member can be compared by itself
// as well as the whole point.
struct Point {
    float x = 0;
    float y = 10;
    static void Reflect(Engine::TypeInfo<Point>& type) {
        type.Field("x", &Point::x);
        type.Field("y", &Point::y);
    }
};

enum class Dir { North = 0, South = 1 };
// The names stand in the order of the enum's values, so a new value needs its name at the same
// position.
constexpr auto EnumNames(Dir) {
    return std::array{"North", "South"};
}

// One field of each kind the check compares, and two it does not.
class Dial : public Engine::Component {
public:
    int count = 7;
    float rate = 1.5f;
    bool flag = false;
    std::string label = "default";
    Engine::Color tint;
    Engine::SpriteRef picture;
    Dir dir = Dir::North;
    // A default that is not empty, so that a shorter list in a scene counts as a difference.
    std::vector<int> numbers{1, 2};
    Point point;
    Engine::SceneObject* other = nullptr;
    Engine::Binding onClick;
    // Does nothing, and exists so that a binding in a scene has a method to name.
    void Press() {}
    // The strings here are the keys used in the scene files and also the names in the warnings, so
    // renaming one changes both.
    static void Reflect(Engine::TypeInfo<Dial>& type) {
        type.Field("count", &Dial::count);
        type.Field("rate", &Dial::rate);
        type.Field("flag", &Dial::flag);
        type.Field("label", &Dial::label);
        type.Field("tint", &Dial::tint);
        type.Field("picture", &Dial::picture);
        type.Field("dir", &Dial::dir);
        type.Field("numbers", &Dial::numbers);
        type.Field("point", &Dial::point);
        type.Field("other", &Dial::other);
        type.Field("onClick", &Dial::onClick);
        type.Method("Press", &Dial::Press);
    }
};

class DefaultSettings : public ::testing::Test {
protected:
    DefaultSettings() {
        context_.Logger().SetEchoToStandardError(false);
        context_.Types().Register<Dial>("Dial");
    }

    void Write(const std::string& file, const std::string& text) {
        TestSupport::WriteFile(folder_.Path() / file, text);
    }

    // The check's lines, warnings and others, and its summary.
    std::vector<std::string> Run(int* problems = nullptr) {
        std::ostringstream out;
        // Passing this one check keeps the warnings of other checks out of the lines. Load errors
        // still appear, because the load itself reports them.
        const int found =
            RunContentCheck(context_, folder_.Path().string(), out, {CheckDefaultSettings()});
        // A test that compares just the lines may leave the pointer out.
        if (problems) {
            *problems = found;
        }
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        // The summary comes last, and one test reads it with back().
        return lines;
    }

    Engine::Context context_;
    TestSupport::TempFolder folder_;
};

// The common ending of the warnings. It is joined to a std::string below, because two plain
// character pointers cannot be added.
constexpr const char* SAID = ": equal to the default, so it can be left out";

TEST_F(DefaultSettings, WarnsOfEachKindAsTheLoaderReadsIt) {
    Write("scenes/s.jsonc", R"({ "objects": [
  { "name": "A", "components": [
    { "type": "Dial", "count": 7, "rate": 1.50, "flag": false, "label": "default" },
    { "type": "Dial", "tint": "#FFFFFF", "picture": "", "dir": 0, "numbers": [1, 2] },
    { "type": "Dial", "tint": [1, 1, 1, 1], "point": { "x": 0, "y": 10 } },
    { "type": "Dial", "point": {
        "x": 0,
        "y": 5 } },
    { "type": "Dial", "point": {} }
  ] }
] })");
    int problems = -1;
    EXPECT_THAT(Run(&problems),
                ElementsAre(std::string("scenes/s.jsonc:3: warning: A: Dial.count") + SAID,
                            std::string("scenes/s.jsonc:3: warning: A: Dial.rate") + SAID,
                            std::string("scenes/s.jsonc:3: warning: A: Dial.flag") + SAID,
                            std::string("scenes/s.jsonc:3: warning: A: Dial.label") + SAID,
                            std::string("scenes/s.jsonc:4: warning: A: Dial.tint") + SAID,
                            std::string("scenes/s.jsonc:4: warning: A: Dial.picture") + SAID,
                            std::string("scenes/s.jsonc:4: warning: A: Dial.dir") + SAID,
                            std::string("scenes/s.jsonc:4: warning: A: Dial.numbers") + SAID,
                            std::string("scenes/s.jsonc:5: warning: A: Dial.tint") + SAID,
                            std::string("scenes/s.jsonc:5: warning: A: Dial.point") + SAID,
                            std::string("scenes/s.jsonc:7: warning: A: Dial.point.x") + SAID,
                            std::string("scenes/s.jsonc:9: warning: A: Dial.point") + SAID,
                            "0 problems in 1 scene, 12 warnings"));
    // Warnings do not fail the check.
    EXPECT_EQ(problems, 0);
}

TEST_F(DefaultSettings, PassesOverWhatDiffersWhatCannotBeComparedAndWhatDoesNotLoad) {
    // The picture must exist, or object A would add a load error to the three expected below.
    Write("art/p.svg", "<svg/>");
    // The values in A either differ from the defaults, if only by the last digit of a colour, or
    // are of a kind that is not compared. B, C and D hold one load error each: text for a number,
    // an unknown member z and an unknown type. Default values beside those errors, such as the
    // flag in B, are passed over.
    Write("scenes/s.jsonc", R"({ "objects": [
  { "name": "A", "components": [
    { "type": "Dial", "count": 8, "rate": 1.25, "flag": true, "label": "", "tint": "#FFFFFE" },
    { "type": "Dial", "picture": "art/p.svg", "dir": 1, "numbers": [1], "point": { "x": 1 } },
    { "type": "Dial", "enabled": true, "other": "", "onClick": { "target": "A", "call": "Dial.Press" } }
  ] },
  { "name": "B", "components": [ { "type": "Dial", "count": "seven", "flag": false } ] },
  { "name": "C", "components": [ { "type": "Dial", "point": { "z": 0, "x": 0 } } ] },
  { "name": "D", "components": [ { "type": "Nothing", "count": 7 } ] }
] })");
    const auto lines = Run();
    for (const auto& line : lines) {
        EXPECT_THAT(line, Not(HasSubstr("warning"))) << line;
    }
    // The load errors are listed by the load itself, not as defaults.
    EXPECT_EQ(lines.back(), "3 problems in 1 scene");
}

TEST_F(DefaultSettings, ChecksTemplatesAndIncludesOnceButNotWhatATemplateIsLaidOver) {
    // The count of 9 differs from the default, but the child's flag repeats it, so the template
    // has one setting to warn of.
    Write("templates/t.jsonc", R"({ "name": "T", "components": [ { "type": "Dial", "count": 9 } ],
  "children": [ { "name": "Inner", "components": [ { "type": "Dial", "flag": false } ] } ] })");
    // Placed twice: the count of 7 and the child's label undo what the template says.
    Write("scenes/one.jsonc", R"({ "include": ["one/part.jsonc"], "objects": [
  { "name": "Screens" },
  { "name": "P", "template": "templates/t.jsonc",
    "components": [ { "type": "Dial", "count": 7 } ],
    "children": [ { "name": "Inner", "components": [ { "type": "Dial", "label": "default" } ] } ] }
] })");
    // The included objects hang below Screens, which is why the warning names Screens/Box.
    Write("scenes/one/part.jsonc", R"({ "parent": "Screens", "objects": [
  { "name": "Box", "components": [ { "type": "Dial", "rate": 1.5 } ] } ] })");
    Write("scenes/two.jsonc",
          R"({ "objects": [ { "name": "Q", "template": "templates/t.jsonc" } ] })");
    // The template is used by both scenes, yet its flag is reported once, under the template's own
    // file and path. The count of 7 at P equals the type's default but is needed to replace the
    // template's 9, so it is not reported. The included part is checked without being counted as a
    // scene.
    EXPECT_THAT(
        Run(),
        ElementsAre(std::string("scenes/one/part.jsonc:2: warning: Screens/Box: Dial.rate") + SAID,
                    std::string("templates/t.jsonc:2: warning: T/Inner: Dial.flag") + SAID,
                    "0 problems in 2 scenes, 2 warnings"));
}

}  // namespace
}  // namespace Tarnwick
