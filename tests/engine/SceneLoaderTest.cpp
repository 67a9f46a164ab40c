/*
 * Feeds scene texts and content files to the scene loader and checks the objects, components and
 * references it builds, or the errors it reports. Most tests go through a fixture that gives back
 * a loaded result holding the scene, the errors and the files read; they check the errors first,
 * then look objects up by path and compare fields. A table of faulty scenes drives one
 * parameterised test on where each error is reported. The last tests drive the loader by hand:
 * Begin, then Step until it returns true, then Take.
 */
#include "engine/SceneLoader.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneTestTypes.h"

namespace {

using namespace SceneTests;
using ::testing::HasSubstr;

// A names B before B is written, so references can be filled in only once the objects exist. B
// writes few fields and serves as the check on defaults.
TEST(SceneLoader, AppliesEveryFieldKindAndKeepsDefaultsOfUnwrittenFields) {
    LoaderFixture f;
    auto loaded = f.Text(R"({
      // every kind of value once
      "objects": [
        { "name": "Knife", "components": [ { "type": "Marker", "value": 4 } ] },
        { "name": "A", "active": false, "tags": ["Debug", "Gear"], "components": [
          { "type": "Probe", "count": -3, "rate": 2, "flag": true, "label": "小刀",
            "tint": "#FF000080", "picture": "art/lake.svg", "clip": "sound/splash.jsonc",
            "mode": 2, "other": "Knife", "peer": "B", "marker": "Knife",
            "numbers": [5, 6, 7], "slots": [null, "B"],
            "needs": [ { "gear": "B", "amount": 2 }, { "gear": "A" } ],
            "main": { "amount": 9 } } ] },
        { "name": "B", "components": [ { "type": "Probe", "enabled": false, "tint": [0, 0.5, 1] } ] }
      ] })");
    // Stops the test here on errors, since the lines below use the results of Find and
    // GetComponent without a null check; the description puts the loader's own messages in the
    // output.
    ASSERT_TRUE(loaded.Ok()) << Engine::Describe(loaded.errors);
    Engine::Scene& scene = *loaded.scene;
    auto* a = scene.Find("A")->GetComponent<Probe>();
    auto* b = scene.Find("B")->GetComponent<Probe>();
    EXPECT_FALSE(scene.Find("A")->ActiveSelf());
    EXPECT_TRUE(scene.Find("A")->HasTag("Gear"));
    EXPECT_EQ(a->count, -3);
    EXPECT_FLOAT_EQ(a->rate, 2.0f);
    EXPECT_TRUE(a->flag);
    EXPECT_EQ(a->label, "小刀");
    EXPECT_FLOAT_EQ(a->tint.r, 1.0f);
    // The last two hex digits are alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(a->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(a->picture.path, "art/lake.svg");
    EXPECT_EQ(a->clip.path, "sound/splash.jsonc");
    EXPECT_EQ(a->mode, Mode::Fog);
    EXPECT_EQ(a->other, scene.Find("Knife"));
    // The text names an object, but the field takes a component, so the loader stores the Probe
    // found on B.
    EXPECT_EQ(a->peer, b);
    EXPECT_EQ(a->marker, scene.Find("Knife")->GetComponent<Marker>());
    // The written list replaces the default one, { 1, 2 }, and is not added to it.
    EXPECT_EQ(a->numbers, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(a->slots[0], nullptr);
    EXPECT_EQ(a->slots[1], b);
    // Slots have a fixed length of three; two values were given and the third stays null.
    EXPECT_EQ(a->slots[2], nullptr);
    ASSERT_EQ(a->needs.size(), 2u);
    EXPECT_EQ(a->needs[0].gear, b);
    EXPECT_EQ(a->needs[0].amount, 2);
    EXPECT_EQ(a->needs[1].gear, a);
    // The second entry writes no amount and gets the record's default, 1.
    EXPECT_EQ(a->needs[1].amount, 1);
    EXPECT_EQ(a->main.amount, 9);
    // Unwritten fields keep the defaults of a new component.
    EXPECT_EQ(b->count, 7);
    EXPECT_EQ(b->label, "default");
    EXPECT_EQ(b->numbers, (std::vector<int>{1, 2}));
    EXPECT_FALSE(b->Enabled());
    EXPECT_FLOAT_EQ(b->tint.g, 0.5f);
    // A colour written as three numbers comes out opaque.
    EXPECT_FLOAT_EQ(b->tint.a, 1.0f);
}

TEST(SceneLoader, BuildsChildrenInWrittenOrderWithoutCallingComponents) {
    LoaderFixture f;
    auto loaded = f.Text(R"({ "objects": [ { "name": "P", "children": [
        { "name": "c", "children": [ { "name": "deep", "components": [ { "type": "Ear" } ] } ] },
        { "name": "a" }, { "name": "b" } ] } ] })");
    ASSERT_TRUE(loaded.Ok()) << Engine::Describe(loaded.errors);
    auto* p = loaded.scene->Find("P");
    ASSERT_EQ(p->ChildCount(), 3u);
    EXPECT_EQ(p->Child(0)->Name(), "c");
    EXPECT_EQ(p->Child(2)->Name(), "b");
    auto* ear = loaded.scene->Find("P/c/deep")->GetComponent<Ear>();
    // The component exists but has not been woken, and the context's bus has no listener for the
    // event, so loading builds the tree without running component start-up.
    EXPECT_FALSE(ear->HasAwoken());
    EXPECT_FALSE(f.context.Bus().HasListeners("ProbeRang"));
}

TEST(SceneLoader, RelativeReferencesPointFromTheHoldingObject) {
    LoaderFixture f;
    // From P/A, ".." is P and "../B" is P/B; "." is A itself and "./C" its child. The starting
    // point is the object holding the component, not its parent.
    auto loaded = f.Text(R"({ "objects": [ { "name": "P", "children": [
        { "name": "A", "components": [ { "type": "Probe", "other": "..", "peer": "../B",
                                         "slots": [".", "./C"] } ],
          "children": [ { "name": "C", "components": [ { "type": "Probe" } ] } ] },
        { "name": "B", "components": [ { "type": "Probe" } ] } ] } ] })");
    ASSERT_TRUE(loaded.Ok()) << Engine::Describe(loaded.errors);
    auto* a = loaded.scene->Find("P/A")->GetComponent<Probe>();
    EXPECT_EQ(a->other, loaded.scene->Find("P"));
    EXPECT_EQ(a->peer, loaded.scene->Find("P/B")->GetComponent<Probe>());
    EXPECT_EQ(a->slots[0], a);
    EXPECT_EQ(a->slots[1], loaded.scene->Find("P/A/C")->GetComponent<Probe>());
}

TEST(SceneLoader, TemplatesArePlacedWithOverrides) {
    LoaderFixture f;
    // PathA changes the template in three ways: fields of a component it already has, an extra
    // component, and children matched by name. Icon exists in the template and is changed; Extra
    // does not and is added. The second placement writes nothing but the template.
    auto loaded = f.Text(R"({ "objects": [
        { "name": "Row", "children": [
          { "name": "PathA", "template": "templates/card.jsonc",
            "components": [ { "type": "Probe", "label": "path A" }, { "type": "Marker" } ],
            "children": [ { "name": "Icon", "active": true }, { "name": "Extra" } ] },
          { "template": "templates/card.jsonc" } ] },
        { "template": "templates/deck.jsonc" } ] })");
    ASSERT_TRUE(loaded.Ok()) << Engine::Describe(loaded.errors);
    Engine::Scene& s = *loaded.scene;
    auto* pathA = s.Find("Row/PathA");
    ASSERT_NE(pathA, nullptr);
    auto* probe = pathA->GetComponent<Probe>();
    EXPECT_EQ(probe->label, "path A");  // overridden
    EXPECT_EQ(probe->count, 3);         // from the template
    EXPECT_EQ(probe->peer, probe);      // "." inside the template means the placed copy
    // Title is a child the template brings, and the reference leads to the Title in this copy.
    EXPECT_EQ(probe->marker, s.Find("Row/PathA/Title")->GetComponent<Marker>());
    EXPECT_EQ(pathA->Components().size(), 2u);  // the override's extra component is added
    EXPECT_TRUE(pathA->HasTag("card"));
    EXPECT_TRUE(s.Find("Row/PathA/Icon")->ActiveSelf());
    // Title and Icon come from the template; Extra follows them. A second Icon would make four.
    ASSERT_EQ(pathA->ChildCount(), 3u);
    EXPECT_EQ(pathA->Child(2)->Name(), "Extra");
    // Without a name the template's own is used; the placed copies are independent.
    ASSERT_NE(s.Find("Row/Card"), nullptr);
    EXPECT_EQ(s.Find("Row/Card")->GetComponent<Probe>()->label, "card");
    // PathA switched its own Icon on; this copy keeps the template's inactive one.
    EXPECT_FALSE(s.Find("Row/Card/Icon")->ActiveSelf());
    // A template that places templates.
    EXPECT_EQ(s.Find("Deck/First")->GetComponent<Probe>()->count, 3);
    // The deck's two cards differ in count, 3 against 4, yet the second still has the card's
    // label, so an override inside a template leaves the other fields alone.
    EXPECT_EQ(s.Find("Deck/Second")->GetComponent<Probe>()->count, 4);
    EXPECT_EQ(s.Find("Deck/Second")->GetComponent<Probe>()->label, "card");
}

TEST(SceneLoader, ATemplatesComponentsOfOneTypeAreChangedInTheirOrder) {
    LoaderFixture f;
    // The pair template holds Markers with the values 1 and 2. Override entries are matched by
    // position among components of the same type, so the first entry changes the 1 and the second
    // the 2. In Third, the two entries without a value change nothing but use up those positions,
    // so that the 30 lands on a third, new Marker.
    auto loaded = f.Text(R"({ "objects": [
        { "name": "Both", "template": "templates/pair.jsonc",
          "components": [ { "type": "Marker", "value": 10 }, { "type": "Marker", "value": 20 } ] },
        { "name": "First", "template": "templates/pair.jsonc",
          "components": [ { "type": "Marker", "value": 5 } ] },
        { "name": "Third", "template": "templates/pair.jsonc",
          "components": [ { "type": "Marker" }, { "type": "Marker" }, { "type": "Marker", "value": 30 } ] } ] })");
    ASSERT_TRUE(loaded.Ok()) << Engine::Describe(loaded.errors);
    // Reads the values in component order, which the comparisons below rely on.
    auto values = [&](const char* path) {
        std::vector<int> found;
        for (auto* marker : loaded.scene->Find(path)->GetComponents<Marker>()) {
            found.push_back(marker->value);
        }
        return found;
    };
    EXPECT_EQ(values("Both"), (std::vector<int>{10, 20}));
    EXPECT_EQ(values("First"), (std::vector<int>{5, 2}));
    // An entry beyond the template's components of that type is added.
    EXPECT_EQ(values("Third"), (std::vector<int>{1, 2, 30}));
}

TEST(SceneLoader, IncludesJoinFilesAndMayGoUnderAnObject) {
    LoaderFixture f;
    auto loaded = f.File("scenes/split.jsonc");
    ASSERT_TRUE(loaded.Ok()) << Engine::Describe(loaded.errors);
    Engine::Scene& s = *loaded.scene;
    EXPECT_EQ(s.Name(), "split");
    EXPECT_EQ(s.Root().ChildCount(), 3u);  // Systems, Screens, Gear
    // The reference crosses from one top-level object to another and is compared by pointer, so
    // Systems must hold the very object in this scene.
    EXPECT_EQ(s.Find("Systems")->GetComponent<Probe>()->other, s.Find("Gear/Knife"));
    auto* travel = s.Find("Screens/Travel");
    ASSERT_NE(travel, nullptr);
    EXPECT_EQ(travel->GetComponent<Probe>()->marker->value, 5);
    // Files are listed by their path from the content folder, even though an include is written
    // relative to the file that holds it.
    EXPECT_THAT(loaded.files, ::testing::Contains("scenes/split/screens.jsonc"));
}

// The Button and the Target both carry a Probe, so the call record on each shows which one was
// called.
TEST(SceneLoader, BindingsCallTheBoundMethodWithItsArgument) {
    LoaderFixture f;
    auto loaded = f.Text(R"({ "objects": [
        { "name": "Knife", "components": [ { "type": "Marker", "value": 8 } ] },
        { "name": "Target", "components": [ { "type": "Probe" } ] },
        { "name": "Button", "components": [ { "type": "Probe",
          "onClick": { "target": "Target", "call": "Probe.Press" },
          "onPress": [
            { "target": "Target", "call": "Probe.SetCount", "arg": 3 },
            { "target": "Target", "call": "Probe.SetRate", "arg": 0.5 },
            { "target": "Target", "call": "Probe.SetFlag", "arg": true },
            { "target": "Target", "call": "Probe.SetLabel", "arg": "火" },
            { "target": "Target", "call": "Probe.SetOther", "arg": "Knife" },
            { "target": "Target", "call": "Probe.SetMarker", "arg": "Knife" } ] } ] } ] })");
    ASSERT_TRUE(loaded.Ok()) << Engine::Describe(loaded.errors);
    auto* button = loaded.scene->Find("Button")->GetComponent<Probe>();
    auto* target = loaded.scene->Find("Target")->GetComponent<Probe>();
    // The load itself has already tied the binding to its target and method, before any call is
    // made.
    ASSERT_TRUE(button->onClick.IsResolved());
    button->onClick.Invoke();
    for (const auto& b : button->onPress) {
        b.Invoke();
    }
    // Calls appear in the order of the list. The text "Knife" becomes an object for SetOther and
    // that object's Marker, whose value is 8, for SetMarker: the parameter type of the method
    // decides how the argument is read.
    EXPECT_EQ(target->calls,
              (std::vector<std::string>{"Press", "SetCount 3", "SetRate 0.500000", "SetFlag true",
                                        "SetLabel 火", "SetOther Knife", "SetMarker 8"}));
    // The binding sits on the button's Probe but acts on the target's, so nothing is recorded
    // here.
    EXPECT_TRUE(button->calls.empty());
}

TEST(SceneLoader, EnumSettingsTakeTheNameOrTheNumberOfTheValue) {
    // The quotes are part of the written text: with them the value is a JSON string holding a
    // name, without them a number.
    const struct {
        const char* written;
        Mode expected;
    } cases[] = {{"\"Calm\"", Mode::Calm},
                 {"\"Storm\"", Mode::Storm},
                 {"\"Fog\"", Mode::Fog},
                 {"0", Mode::Calm},
                 {"2", Mode::Fog}};
    for (const auto& c : cases) {
        LoaderFixture f;
        // fmt takes single braces as placeholders, so the braces of the scene are doubled and only
        // the lone {} receives the value.
        auto loaded = f.Text(fmt::format(R"({{ "objects": [ {{ "name": "A", "components": [
                {{ "type": "Probe", "mode": {} }} ] }} ] }})",
                                         c.written));
        ASSERT_TRUE(loaded.Ok()) << c.written << "\n" << Engine::Describe(loaded.errors);
        EXPECT_EQ(loaded.scene->Find("A")->GetComponent<Probe>()->mode, c.expected) << c.written;
    }
}

// One row per loader error: the scene text, and what the error must say and where.
struct ErrorCase {
    // Describes the row and also becomes the test's name, so it must stay unique after spaces and
    // punctuation turn into underscores.
    const char* what;
    const char* text;
    // Counted from 1, one more for each newline in the text before the faulty place.
    int line;
    // Path of the object the error is reported on; empty where there is none, as for a syntax
    // error or a file that cannot be read.
    const char* objectPath;
    // A field's key starts with its component type, as in Probe.numbers[1]; errors on an object's
    // own keys give the bare key.
    const char* key;
    // A part of the message is enough here; the other expected values must match exactly.
    const char* message;
    // A row sets this when its error lies in a file the scene pulls in, as with the template that
    // uses itself.
    const char* file = "scenes/case.jsonc";
};

class SceneLoaderErrors : public ::testing::TestWithParam<ErrorCase> {};

// Only the first error is compared. A row may cause further ones, but the one it describes has to
// be reported first.
TEST_P(SceneLoaderErrors, NameFileLinePathAndKey) {
    const ErrorCase& c = GetParam();
    LoaderFixture f;
    auto loaded = f.Text(c.text, "scenes/case.jsonc");
    ASSERT_FALSE(loaded.Ok());
    ASSERT_FALSE(loaded.errors.empty());
    const auto& e = loaded.errors.front();
    EXPECT_EQ(e.line, c.line) << e.ToString();
    EXPECT_EQ(e.objectPath, c.objectPath) << e.ToString();
    EXPECT_EQ(e.key, c.key) << e.ToString();
    EXPECT_THAT(e.message, HasSubstr(c.message)) << e.ToString();
    EXPECT_EQ(e.file, c.file) << e.ToString();
}

const ErrorCase ERROR_CASES[] = {
    {"unknown type",
     "{ \"objects\": [\n { \"name\": \"A\", \"components\": [\n { \"type\": \"Nope\" } ] } ] }", 3,
     "A", "components[0].type", "unknown type \"Nope\""},
    {"unknown field",
     "{ \"objects\": [\n { \"name\": \"A\", \"components\": [ { \"type\": \"Probe\",\n \"cuont\": "
     "3 } ] } ] }",
     3, "A", "Probe.cuont", "unknown field \"cuont\" of Probe"},
    {"unknown record field",
     "{ \"objects\": [ { \"name\": \"A\", \"components\": [ { \"type\": \"Probe\",\n \"main\": { "
     "\"amout\": 1 } } ] } ] }",
     2, "A", "Probe.main.amout", "unknown field \"amout\""},
    {"text for an int",
     "{ \"objects\": [ { \"name\": \"A\", \"components\": [ { \"type\": \"Probe\", \"count\": "
     "\"3\" } ] } ] }",
     1, "A", "Probe.count", "wrong kind of value: expected a whole number, found a text"},
    {"fraction for an int",
     "{ \"objects\": [ { \"name\": \"A\", \"components\": [ { \"type\": \"Probe\", \"count\": 2.5 "
     "} ] } ] }",
     1, "A", "Probe.count", "expected a whole number, found a number"},
    {"int out of range",
     "{ \"objects\": [ { \"name\": \"A\", \"components\": [ { \"type\": \"Probe\", \"count\": "
     "4294967296 } ] } ] }",
     1, "A", "Probe.count", "too large"},
    {"unknown enum name",
     "{ \"objects\": [ { \"name\": \"A\", \"components\": [ { \"type\": \"Probe\",\n \"mode\": "
     "\"Thunder\" } ] } ] }",
     2, "A", "Probe.mode", "unknown name \"Thunder\": the names are Calm, Storm, Fog"},
    {"enum name in the wrong case",
     "{ \"objects\": [ { \"name\": \"A\", \"components\": [ { \"type\": \"Probe\", \"mode\": "
     "\"storm\" } ] } ] }",
     1, "A", "Probe.mode", "unknown name \"storm\""},
    {"bool for an enum",
     "{ \"objects\": [ { \"name\": \"A\", \"components\": [ { \"type\": \"Probe\", \"mode\": "
     "true } ] } ] }",
     1, "A", "Probe.mode", "expected a name or a whole number, found true or false"},
    {"number for a bool",
     "{ \"objects\": [ { \"name\": \"A\", \"components\": [ { \"type\": \"Probe\", \"flag\": 1 } ] "
     "} ] }",
     1, "A", "Probe.flag", "expected true or false"},
    {"bad colour",
     "{ \"objects\": [ { \"name\": \"A\", \"components\": [ { \"type\": \"Probe\", \"tint\": "
     "\"#12\" } ] } ] }",
     1, "A", "Probe.tint", "expected a colour"},
    {"list element of the wrong kind",
     "{ \"objects\": [ { \"name\": \"A\", \"components\": [ { \"type\": \"Probe\",\n \"numbers\": "
     "[1,\n \"x\"] } ] } ] }",
     3, "A", "Probe.numbers[1]", "expected a whole number"},
    {"too many slots",
     "{ \"objects\": [ { \"name\": \"A\", \"components\": [ { \"type\": \"Probe\", \"slots\": "
     "[null, null, null, null] } ] } ] }",
     1, "A", "Probe.slots", "too many values: 3 slots, 4 given"},
    {"unresolved object reference",
     "{ \"objects\": [ { \"name\": \"A\", \"components\": [ { \"type\": \"Probe\",\n \"other\": "
     "\"Gear/Nothing\" } ] } ] }",
     2, "A", "Probe.other", "unresolved reference: no object at \"Gear/Nothing\""},
    {"reference to an object without the component",
     "{ \"objects\": [ { \"name\": \"A\", \"components\": [ { \"type\": \"Probe\", \"marker\": "
     "\"A\" } ] } ] }",
     1, "A", "Probe.marker", "unresolved reference: \"A\" has no Marker component"},
    {"relative reference above the root",
     "{ \"objects\": [ { \"name\": \"A\", \"components\": [ { \"type\": \"Probe\", \"other\": "
     "\"../..\" } ] } ] }",
     1, "A", "Probe.other", "unresolved reference"},
    {"duplicate sibling name",
     "{ \"objects\": [ { \"name\": \"P\", \"children\": [\n { \"name\": \"X\" },\n { \"name\": "
     "\"X\" } ] } ] }",
     3, "P/X", "name", "duplicate sibling name \"X\""},
    {"object without a name",
     "{ \"objects\": [ { \"name\": \"P\", \"children\": [\n { \"active\": true } ] } ] }", 2, "P",
     "name", "an object needs a name"},
    {"name with a slash", "{ \"objects\": [ { \"name\": \"a/b\" } ] }", 1, "", "name",
     "holds a \"/\""},
    {"unknown object key", "{ \"objects\": [ { \"name\": \"A\",\n \"colour\": 1 } ] }", 2, "A",
     "colour", "unknown key \"colour\" of an object"},
    {"unknown scene key", "{ \"objekts\": [] }", 1, "", "objekts", "unknown key \"objekts\""},
    {"nested persistent object",
     "{ \"objects\": [ { \"name\": \"A\", \"children\": [ { \"name\": \"B\", \"persistent\": true "
     "} ] } ] }",
     1, "A/B", "persistent", "only a top-level object"},
    {"missing asset",
     "{ \"objects\": [ { \"name\": \"A\", \"components\": [ { \"type\": \"Probe\", \"picture\": "
     "\"art/none.svg\" } ] } ] }",
     1, "A", "Probe.picture", "asset not found: \"art/none.svg\""},
    {"asset outside the content folder",
     "{ \"objects\": [ { \"name\": \"A\", \"components\": [ { \"type\": \"Probe\", \"clip\": "
     "\"../../etc/passwd\" } ] } ] }",
     1, "A", "Probe.clip", "bad asset path"},
    {"call of an unknown method",
     "{ \"objects\": [ { \"name\": \"A\", \"components\": [ { \"type\": \"Probe\",\n \"onClick\": "
     "{ \"target\": \"A\",\n \"call\": \"Probe.Jump\" } } ] } ] }",
     3, "A", "Probe.onClick.call", "method cannot be bound: Probe has no method \"Jump\""},
    {"call of a type the target lacks",
     "{ \"objects\": [ { \"name\": \"B\" }, { \"name\": \"A\", \"components\": [ { \"type\": "
     "\"Probe\", \"onClick\": { \"target\": \"B\", \"call\": \"Probe.Press\" } } ] } ] }",
     1, "A", "Probe.onClick.target", "method cannot be bound: \"B\" has no Probe component"},
    {"call without a type",
     "{ \"objects\": [ { \"name\": \"A\", \"components\": [ { \"type\": \"Probe\", \"onClick\": { "
     "\"target\": \"A\", \"call\": \"Press\" } } ] } ] }",
     1, "A", "Probe.onClick.call", "is not \"Type.Method\""},
    {"call with a missing argument",
     "{ \"objects\": [ { \"name\": \"A\", \"components\": [ { \"type\": \"Probe\", \"onClick\": { "
     "\"target\": \"A\", \"call\": \"Probe.SetCount\" } } ] } ] }",
     1, "A", "Probe.onClick.arg", "Probe.SetCount takes an argument: int"},
    {"call with an argument it does not take",
     "{ \"objects\": [ { \"name\": \"A\", \"components\": [ { \"type\": \"Probe\", \"onClick\": { "
     "\"target\": \"A\", \"call\": \"Probe.Press\", \"arg\": 1 } } ] } ] }",
     1, "A", "Probe.onClick.arg", "Probe.Press takes no argument"},
    {"call with a component argument the object lacks",
     "{ \"objects\": [ { \"name\": \"A\", \"components\": [ { \"type\": \"Probe\", \"onClick\": { "
     "\"target\": \"A\", \"call\": \"Probe.SetMarker\", \"arg\": \"A\" } } ] } ] }",
     1, "A", "Probe.onClick.arg", "\"A\" has no Marker component"},
    {"call to an unresolved target",
     "{ \"objects\": [ { \"name\": \"A\", \"components\": [ { \"type\": \"Probe\", \"onClick\": { "
     "\"target\": \"Z\", \"call\": \"Probe.Press\" } } ] } ] }",
     1, "A", "Probe.onClick.target", "unresolved reference: no object at \"Z\""},
    {"missing template",
     "{ \"objects\": [\n { \"name\": \"A\", \"template\": \"templates/none.jsonc\" } ] }", 2, "",
     "", "cannot read the file \"templates/none.jsonc\""},
    {"template outside the content folder",
     "{ \"objects\": [ { \"name\": \"A\", \"template\": \"/etc/passwd\" } ] }", 1, "A", "template",
     "bad template \"/etc/passwd\""},
    {"template that uses itself", "{ \"objects\": [ { \"template\": \"templates/loop.jsonc\" } ] }",
     1, "Loop/Again", "template", "bad template \"templates/loop.jsonc\": it uses itself",
     "templates/loop.jsonc"},
    {"missing include", "{ \"include\": [\n \"nothing.jsonc\"], \"objects\": [] }", 2, "", "",
     "cannot read the file \"scenes/nothing.jsonc\""},
    {"include of itself", "{ \"include\": [\"case.jsonc\"] }", 1, "", "include",
     "it includes itself"},
    {"include climbing out", "{ \"include\": [\"../../x.jsonc\"] }", 1, "", "include",
     "bad include"},
    {"malformed file", "{ \"objects\": [\n { \"name\": \"A\",,\n } ] }", 2, "", "", "syntax error"},
    {"truncated file", "{ \"objects\": [\n { \"name\": ", 2, "", "", "syntax error"},
    {"duplicate key", "{ \"objects\": [ { \"name\": \"A\",\n \"name\": \"B\" } ] }", 2, "", "",
     "the key \"name\" appears twice"},
    {"not an object", "[1, 2]", 1, "", "", "a scene file holds one object"},
};

INSTANTIATE_TEST_SUITE_P(Each, SceneLoaderErrors, ::testing::ValuesIn(ERROR_CASES),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             for (char& ch : name) {
                                 // Test names may hold only letters, digits and underscores, so
                                 // "int out of range" becomes int_out_of_range. The cast keeps a
                                 // negative char out of isalnum, whose behaviour is undefined for
                                 // it.
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

TEST(SceneLoader, CollectsEveryErrorAndStillBuildsTheRest) {
    LoaderFixture f;
    auto loaded = f.Text(R"({ "objects": [
        { "name": "A", "components": [ { "type": "Nope" }, { "type": "Probe", "count": "x", "rate": 3 } ] },
        { "name": "B", "components": [ { "type": "Probe", "other": "Missing" } ] } ] })");
    // The three are the unknown type, the text given for count and the reference to Missing.
    ASSERT_EQ(loaded.errors.size(), 3u) << Engine::Describe(loaded.errors);
    // The rate is written after the faulty count in the same component and is still applied.
    EXPECT_FLOAT_EQ(loaded.scene->Find("A")->GetComponent<Probe>()->rate, 3.0f);
}

TEST(SceneLoader, AFileThatIsNotThereIsAnErrorNotACrash) {
    LoaderFixture f;
    auto loaded = f.File("scenes/none.jsonc");
    // The failure arrives as one ordinary error in the result, not as an exception.
    ASSERT_EQ(loaded.errors.size(), 1u);
    EXPECT_THAT(loaded.errors[0].ToString(),
                HasSubstr("cannot read the file \"scenes/none.jsonc\""));
}

TEST(SceneLoader, StepwiseLoadReportsProgressFromZeroToOne) {
    // Declared first so that its context outlives the loader and the loaded scene.
    LoaderFixture f;
    Engine::SceneLoader loader(f.context, LoaderFixture::ContentDir());
    loader.Begin("scenes/field.jsonc");
    std::vector<float> seen{loader.Progress()};
    int steps = 0;
    // Step returns true when the load is finished, and the budget of 2 is small enough to make it
    // take several calls.
    while (!loader.Step(2)) {
        seen.push_back(loader.Progress());
        ++steps;
    }
    // The last step ends the loop before its progress is recorded, so it is read once more here.
    seen.push_back(loader.Progress());
    EXPECT_GT(steps, 3);
    EXPECT_FLOAT_EQ(seen.front(), 0.0f);
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
    // Progress may stand still between steps but must not go back.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    auto loaded = loader.Take();
    EXPECT_TRUE(loaded.Ok()) << Engine::Describe(loaded.errors);
    EXPECT_EQ(loaded.scene->Find("Bells")->ChildCount(), 8u);
}

TEST(SceneLoader, AStepwiseLoadWithinTheBudgetEndsInOneStep) {
    LoaderFixture f;
    Engine::SceneLoader loader(f.context, LoaderFixture::ContentDir());
    loader.Begin("scenes/field.jsonc");
    // With a budget this large the first call finishes the whole load, so no loop is needed before
    // Take.
    EXPECT_TRUE(loader.Step(1000));
    EXPECT_FLOAT_EQ(loader.Progress(), 1.0f);
    auto loaded = loader.Take();
    EXPECT_TRUE(loaded.Ok()) << Engine::Describe(loaded.errors);
    EXPECT_EQ(loaded.scene->Find("Bells")->ChildCount(), 8u);
}

}  // namespace
