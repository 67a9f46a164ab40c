/*
 * Turns fields of loaded Probe components into JSON and compares the text with what a scene file
 * would hold. The values come from SCENE, loaded through LoaderFixture, and FieldJson reads one
 * field of one object by way of its reflected type information. The last test closes the circle:
 * it builds a new scene from the written values, loads it and compares both scenes field by field.
 */
#include "engine/ValueJson.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "SceneTestTypes.h"

namespace {

using namespace SceneTests;
using Json = nlohmann::ordered_json;

// A Knife with a marker and two probes, A written with a value of every kind.
constexpr const char* SCENE = R"({ "objects": [
    { "name": "Gear", "children": [
      { "name": "Knife", "components": [ { "type": "Marker", "value": 4 } ] } ] },
    { "name": "A", "components": [
      { "type": "Probe", "count": -3, "rate": 0.1, "flag": true, "label": "小刀",
        "tint": "#FF000080", "picture": "art/lake.svg", "clip": "sound/splash.jsonc",
        "mode": "Fog", "other": "Gear/Knife", "peer": "B", "marker": "Gear/Knife",
        "numbers": [5, 6], "slots": [null, "B"],
        "needs": [ { "gear": "B", "amount": 2 } ], "main": { "amount": 9 },
        "onClick": { "target": "B", "call": "Probe.SetOther", "arg": "Gear/Knife" },
        "onPress": [ { "target": "B", "call": "Probe.SetRate", "arg": 0.25 },
                     { "target": "B", "call": "Probe.Press" } ] } ] },
    { "name": "B", "components": [ { "type": "Probe", "tint": [0, 0.5, 1] } ] } ] })";

// Goes from key to value as the loader's type information does: selfOf turns the component pointer
// into the one that address expects, and address finds the field in it. The object must have a
// Probe and key must be one of its registered fields, since neither look-up is checked.
Json FieldJson(Engine::Context& context, Engine::SceneObject& object, const std::string& key) {
    const Engine::TypeInfoBase* info = context.Types().Find("Probe");
    const Engine::FieldInfo* field = info->FindField(key);
    return Engine::ValueToJson(field->address(info->selfOf(object.GetComponent<Probe>())),
                               *field->type);
}

TEST(ValueJson, WritesEachKindAsASceneFileWould) {
    LoaderFixture f;
    auto loaded = f.Text(SCENE);
    ASSERT_TRUE(loaded.Ok()) << Engine::Describe(loaded.errors);
    // The texts are compared exactly, so key order and number form count. The rate is a float:
    // widened to double, 0.1f would print as 0.10000000149011612, so "0.1" also checks that it is
    // written in its short form.
    const struct {
        const char* key;
        const char* json;
    } cases[] = {
        {"count", "-3"},
        {"rate", "0.1"},
        {"flag", "true"},
        {"label", "\"小刀\""},
        {"tint", "\"#FF000080\""},
        {"picture", "\"art/lake.svg\""},
        {"clip", "\"sound/splash.jsonc\""},
        {"mode", "\"Fog\""},
        {"other", "\"Gear/Knife\""},
        {"peer", "\"B\""},
        {"marker", "\"Gear/Knife\""},
        {"numbers", "[5,6]"},
        {"slots", "[null,\"B\",null]"},
        {"needs", "[{\"gear\":\"B\",\"amount\":2}]"},
        {"main", "{\"gear\":null,\"amount\":9}"},
        {"onClick", "{\"target\":\"B\",\"call\":\"Probe.SetOther\",\"arg\":\"Gear/Knife\"}"},
        {"onPress",
         "[{\"target\":\"B\",\"call\":\"Probe.SetRate\",\"arg\":0.25},"
         "{\"target\":\"B\",\"call\":\"Probe.Press\"}]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FieldJson(f.context, *loaded.scene->Find("A"), c.key).dump(), c.json) << c.key;
    }
    // B leaves most fields out, which shows the unset forms. Its green of 0.5 is 127.5 of 255,
    // which two hex digits cannot hold, so the tint stays a list.
    auto& b = *loaded.scene->Find("B");
    EXPECT_EQ(FieldJson(f.context, b, "tint").dump(), "[0.0,0.5,1.0]");
    EXPECT_EQ(FieldJson(f.context, b, "other").dump(), "null");
    EXPECT_EQ(FieldJson(f.context, b, "onClick").dump(), "null");
}

TEST(ValueJson, ColoursAreHexOnlyWhenThatKeepsThemExact) {
    // A hex pair holds whole steps of 1/255: 128/255 is 80, but 0.25 is 63.75 steps and 0.3 is
    // 76.5, so those colours become lists. In both forms an alpha of 1 is left out.
    const struct {
        Engine::Color colour;
        const char* json;
    } cases[] = {
        {{1, 0, 0, 1}, "\"#FF0000\""},
        {{0, 1, 0, 128 / 255.0f}, "\"#00FF0080\""},
        {{0.25f, 0, 1, 1}, "[0.25,0.0,1.0]"},
        {{1, 1, 1, 0.3f}, "[1.0,1.0,1.0,0.3]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Engine::ValueToJson(&c.colour, Engine::ValueTypeOf<Engine::Color>()).dump(),
                  c.json);
    }
}

TEST(ValueJson, AnEnumValueWithoutANameIsItsNumber) {
    // Mode has names for 0 to 2 only, so 7 has no entry to look up.
    const Mode beyond = static_cast<Mode>(7);
    EXPECT_EQ(Engine::ValueToJson(&beyond, Engine::ValueTypeOf<Mode>()).dump(), "7");
}

// What it writes, the loader reads back to the same values.
TEST(ValueJson, WrittenValuesLoadBackTheSame) {
    LoaderFixture f;
    auto first = f.Text(SCENE);
    ASSERT_TRUE(first.Ok()) << Engine::Describe(first.errors);
    const Engine::TypeInfoBase* info = f.context.Types().Find("Probe");
    Json component = {{"type", "Probe"}};
    for (const auto& field : info->fields) {
        Json value = FieldJson(f.context, *first.scene->Find("A"), field.name);
        // A null, as an unset reference or binding gives, is left out, so that the field keeps its
        // default on loading.
        if (!value.is_null()) {
            component[field.name] = std::move(value);
        }
    }
    // Doubled braces are literal ones for fmt, and the single {} takes the component. Gear/Knife
    // and B have to be there with their Marker and Probe, because A's references name them by
    // path.
    const std::string text = fmt::format(
        R"({{ "objects": [
            {{ "name": "Gear", "children": [ {{ "name": "Knife", "components": [ {{ "type": "Marker" }} ] }} ] }},
            {{ "name": "A", "components": [ {} ] }},
            {{ "name": "B", "components": [ {{ "type": "Probe" }} ] }} ] }})",
        component.dump());
    auto second = f.Text(text);
    ASSERT_TRUE(second.Ok()) << text << "\n" << Engine::Describe(second.errors);
    // The JSON is compared rather than the fields themselves: references point into two separate
    // scenes, so their pointers differ while their paths agree.
    for (const auto& field : info->fields) {
        EXPECT_EQ(FieldJson(f.context, *second.scene->Find("A"), field.name),
                  FieldJson(f.context, *first.scene->Find("A"), field.name))
            << field.name;
    }
}

}  // namespace
