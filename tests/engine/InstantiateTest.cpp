/*
 * Checks that copying an object subtree or a whole scene gives an independent twin, in which
 * references into the copied part lead to the copies. With Engine::Instantiate, references out of
 * the subtree keep their old targets. The scenes come from JSON text through the loader or are
 * built by hand, and copies are told from originals by comparing pointers. Component types are
 * looked up in the registry of a context, so they must be registered there before a copy is made.
 */
#include "engine/Instantiate.h"

#include <gtest/gtest.h>

#include "SceneTestTypes.h"

namespace {

using namespace SceneTests;

// A card with a child, whose probe points at itself, its child, an outside object and binds a
// call to its own child; copied once under another parent.
struct CopyFixture : LoaderFixture {
    // Paths that start with "." are resolved from the object that carries the component, so
    // "./Icon" on Card is Card/Icon; plain names such as "Outside" are resolved from the scene
    // root.
    CopyFixture() {
        loaded = Text(R"({ "objects": [
            { "name": "Outside", "components": [ { "type": "Marker", "value": 2 } ] },
            { "name": "Shelf", "components": [ { "type": "Probe" } ] },
            { "name": "Card", "tags": ["card"], "components": [
                { "type": "Probe", "count": 11, "label": "x", "peer": ".", "other": "./Icon",
                  "marker": "Outside", "numbers": [4],
                  "slots": ["./Icon", null, "Shelf"],
                  "needs": [ { "gear": "./Icon", "amount": 3 } ],
                  "onClick": { "target": "./Icon", "call": "Probe.SetOther", "arg": "./Icon" } },
                { "type": "Ear", "enabled": false } ],
              "children": [ { "name": "Icon", "active": false,
                              "components": [ { "type": "Probe" } ] } ] } ] })");
        // A fatal gtest assertion cannot be used in a constructor, so a load error is reported
        // here without stopping the test.
        EXPECT_TRUE(loaded.Ok()) << Engine::Describe(loaded.errors);
    }
    // Owns the scene. As a member of the derived struct it is destroyed before the context in the
    // base, which the scene was built with.
    Engine::LoadedScene loaded;
};

// The copy goes under Shelf while the original stays at the root, so the paths Card and Shelf/Card
// keep the two apart.
TEST(Instantiate, CopiesFieldsAndRemapsReferencesInsideTheCopy) {
    CopyFixture f;
    Engine::Scene& s = *f.loaded.scene;
    Engine::SceneObject* card = s.Find("Card");
    Engine::SceneObject* copy = Engine::Instantiate(*card, s.Find("Shelf"));
    ASSERT_EQ(copy, s.Find("Shelf/Card"));
    auto* original = card->GetComponent<Probe>();
    auto* p = copy->GetComponent<Probe>();
    auto* icon = copy->Find("Icon");
    // Two distinct probes are the precondition for the checks below: if p were the original,
    // p->peer == p would hold without any remapping.
    ASSERT_NE(p, original);
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->ActiveSelf());
    EXPECT_TRUE(copy->HasTag("card"));
    EXPECT_EQ(p->count, 11);
    EXPECT_EQ(p->label, "x");
    EXPECT_EQ(p->numbers, std::vector<int>{4});
    // Inside the subtree: remapped; outside: kept.
    EXPECT_EQ(p->peer, p);
    EXPECT_EQ(p->other, icon);
    EXPECT_EQ(p->marker, s.Find("Outside")->GetComponent<Marker>());
    // The list keeps its length, order and null entry. Shelf is the parent of the copy but not
    // part of the copied subtree, so the last slot still leads to the one Shelf.
    EXPECT_EQ(p->slots[0], icon->GetComponent<Probe>());
    EXPECT_EQ(p->slots[1], nullptr);
    EXPECT_EQ(p->slots[2], s.Find("Shelf")->GetComponent<Probe>());
    EXPECT_EQ(p->needs[0].gear, icon->GetComponent<Probe>());
    EXPECT_EQ(p->needs[0].amount, 3);
    EXPECT_FALSE(copy->GetComponent<Ear>()->Enabled());
    // The copied binding calls the copy's own child, with the copy's own object as argument.
    p->onClick.Invoke();
    // The recorded text holds the path of the argument. An argument that was not remapped would
    // read Card/Icon, and a target that was not remapped would have left this list empty and
    // filled the one of the original Icon.
    EXPECT_EQ(icon->GetComponent<Probe>()->calls,
              std::vector<std::string>{"SetOther Shelf/Card/Icon"});
    EXPECT_TRUE(card->Find("Icon")->GetComponent<Probe>()->calls.empty());
    // The original is unchanged.
    EXPECT_EQ(original->peer, original);
    EXPECT_EQ(original->other, card->Find("Icon"));
}

TEST(Instantiate, ACopyInALiveSceneWakesOnlyWhenComplete) {
    CopyFixture f;
    // The raw pointer has to be taken before the next line hands the scene over to the context,
    // which then keeps it alive.
    Engine::Scene* scene = f.loaded.scene.get();
    f.context.SetActiveScene(std::move(f.loaded.scene));
    Engine::SceneObject* listener = scene->CreateObject("Listener");
    // The scene is already active, so the component awakes and subscribes as it is added; the
    // count of 1 on the next line confirms it.
    auto* ear = listener->AddComponent<Ear>();
    ASSERT_EQ(f.context.Bus().ListenerCount("ProbeRang"), 1u);
    // A null parent means the root of the scene that the original lives in.
    Engine::SceneObject* copy = Engine::Instantiate(*listener, nullptr);
    EXPECT_EQ(copy->Parent(), &scene->Root());
    auto* copiedEar = copy->GetComponent<Ear>();
    EXPECT_TRUE(copiedEar->HasAwoken());
    // Exactly one more listener: the copy subscribes by its own awakening, once. A second
    // subscription would show here as 3 and below as an ear that heard 2.
    EXPECT_EQ(f.context.Bus().ListenerCount("ProbeRang"), 2u);
    f.context.Bus().Raise("ProbeRang");
    EXPECT_EQ(ear->heard, 1);
    EXPECT_EQ(copiedEar->heard, 1);
}

TEST(Instantiate, UnregisteredComponentsCannotBeCopied) {
    LoaderFixture f;
    // Adding a component by its C++ type works without registration, but copying needs the
    // registered description, so Instantiate throws instead of leaving the component out.
    struct Unlisted : Engine::Component {};
    Engine::Scene scene(f.context, "s");
    Engine::SceneObject* o = scene.CreateObject("O");
    o->AddComponent<Unlisted>();
    EXPECT_THROW(Engine::Instantiate(*o, nullptr), Engine::Error);
}

// Reflected fields that lie after another base class, some of them a base class's own: the
// copy finds them where the reflection says, and what is not reflected starts from defaults.
// (The other base has virtual functions too, so it, not the component, comes first.)
struct Scratch {
    virtual ~Scratch() = default;
    // The defaults are not zero, so the test can tell a constructed Scratch from cleared or copied
    // memory: the original gets 40 in the first place and the copy must still hold 1.
    int notes[4] = {1, 2, 3, 4};
};
class Rung : public Engine::Component {
public:
    int height = 0;
    static void Reflect(Engine::TypeInfo<Rung>& type) { type.Field("height", &Rung::height); }
};
// Because Scratch comes first, the component part does not start at the address of the Ladder. A
// field offset applied to the wrong one of these two pointers would hit Scratch or another field.
class Ladder : public Scratch, public Rung {
public:
    std::string name = "none";
    Ladder* next = nullptr;
    Engine::SceneObject* top = nullptr;
    Engine::Binding onClimb;
    int climbed = 0;  // not reflected
    void Climb() { ++climbed; }
    static void Reflect(Engine::TypeInfo<Ladder>& type) {
        // Makes height known for Ladder as well; the lines below name only the fields that Ladder
        // adds.
        type.Inherit<Rung>();
        type.Field("name", &Ladder::name);
        type.Field("next", &Ladder::next);
        type.Field("top", &Ladder::top);
        type.Field("onClimb", &Ladder::onClimb);
        type.Method("Climb", &Ladder::Climb);
    }
};

TEST(Instantiate, FindsFieldsBehindAnotherBaseAndLeavesTheRestAtItsDefaults) {
    LoaderFixture f;
    f.context.Types().Register<Ladder>("Ladder");
    // Low and High refer to each other, so whichever is copied first has a reference to an object
    // whose copy must still be found.
    Engine::LoadedScene loaded = f.Text(R"({ "objects": [
        { "name": "Pair", "children": [
            { "name": "Low", "components": [ { "type": "Ladder", "height": 3, "name": "low",
                "next": "Pair/High", "top": "Pair/High",
                "onClimb": { "target": "Pair/High", "call": "Ladder.Climb" } } ] },
            { "name": "High", "components": [ { "type": "Ladder", "height": 9, "name": "high",
                "next": "Pair/Low" } ] } ] } ] })");
    ASSERT_TRUE(loaded.Ok()) << Engine::Describe(loaded.errors);
    Engine::Scene& s = *loaded.scene;
    auto* originalLow = s.Find("Pair/Low")->GetComponent<Ladder>();
    // Set after loading, so that the original differs from the defaults in the two places that
    // reflection does not list.
    originalLow->climbed = 5;
    originalLow->notes[0] = 40;

    Engine::SceneObject* copy = Engine::Instantiate(*s.Find("Pair"), nullptr);
    auto* low = copy->Find("Low")->GetComponent<Ladder>();
    auto* high = copy->Find("High")->GetComponent<Ladder>();
    ASSERT_NE(low, originalLow);
    EXPECT_EQ(low->height, 3);
    EXPECT_EQ(high->height, 9);
    EXPECT_EQ(low->name, "low");
    EXPECT_EQ(high->name, "high");
    EXPECT_EQ(low->next, high);
    EXPECT_EQ(high->next, low);
    EXPECT_EQ(low->top, &high->Object());
    EXPECT_EQ(low->climbed, 0);
    EXPECT_EQ(low->notes[0], 1);
    low->onClimb.Invoke();
    EXPECT_EQ(high->climbed, 1);
    EXPECT_EQ(s.Find("Pair/High")->GetComponent<Ladder>()->climbed, 0);
}

// Enough objects that their addresses crowd the copy's maps: every reference, forwards and
// backwards, lands on its own object's copy, and the objects keep their order.
TEST(CopyScene, PointsEveryReferenceOfAManyObjectSceneAtTheCopy) {
    LoaderFixture f;
    Engine::Scene original(f.context, "long");
    constexpr int COUNT = 700;
    std::vector<Probe*> probes;
    for (int i = 0; i < COUNT; ++i) {
        Engine::SceneObject* o = original.CreateObject("P" + std::to_string(i));
        // The probes of objects 0, 3, 6 and so on sit one level deeper, so the references cross
        // levels of the tree too.
        if (i % 3 == 0) {
            o = o->CreateChild("Inner");
        }
        auto* p = o->AddComponent<Probe>();
        p->count = i;
        probes.push_back(p);
    }
    for (int i = 0; i < COUNT; ++i) {
        // The references form a ring and need all probes to exist, hence the second loop. For i =
        // 0, peer is probe 1 and other is the object of probe (0 + 700 - 1) % 700 = 699; adding
        // COUNT first keeps the remainder from going negative.
        probes[i]->peer = probes[(i + 1) % COUNT];
        probes[i]->other = &probes[(i + COUNT - 1) % COUNT]->Object();
    }
    // Passed in as objects of the original; CopyScene replaces each entry with its copy and leaves
    // null as null.
    std::vector<Engine::SceneObject*> mapped{&probes[5]->Object(), nullptr};

    // A separate context has its own registry, so the test types are registered again. It is
    // declared before the copy and therefore outlives it.
    Engine::Context into;
    RegisterTestTypes(into.Types());
    auto copy = Engine::CopyScene(original, into, &mapped);
    // Looks the object up by position and then checks its name, so a changed order fails even if
    // every object is there.
    const auto probeOf = [&](int i) {
        Engine::SceneObject* o = copy->Root().Child(static_cast<std::size_t>(i));
        EXPECT_EQ(o->Name(), "P" + std::to_string(i));
        return (i % 3 == 0 ? o->Child(0) : o)->GetComponent<Probe>();
    };
    ASSERT_EQ(copy->Root().ChildCount(), static_cast<std::size_t>(COUNT));
    for (int i = 0; i < COUNT; ++i) {
        Probe* p = probeOf(i);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->count, i);
        EXPECT_EQ(p->peer, probeOf((i + 1) % COUNT)) << i;
        EXPECT_EQ(p->other, &probeOf((i + COUNT - 1) % COUNT)->Object()) << i;
    }
    EXPECT_EQ(mapped[0], &probeOf(5)->Object());
    EXPECT_EQ(mapped[1], nullptr);
}

}  // namespace
