#include "engine/Instantiate.h"

#include <gtest/gtest.h>

#include "SceneTestTypes.h"

namespace {

using namespace SceneTests;

// A card with a child, whose probe points at itself, its child, an outside object and binds a
// call to its own child; copied once under another parent.
struct CopyFixture : LoaderFixture {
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
        EXPECT_TRUE(loaded.Ok()) << Engine::Describe(loaded.errors);
    }
    Engine::LoadedScene loaded;
};

TEST(Instantiate, CopiesFieldsAndRemapsReferencesInsideTheCopy) {
    CopyFixture f;
    Engine::Scene& s = *f.loaded.scene;
    Engine::SceneObject* card = s.Find("Card");
    Engine::SceneObject* copy = Engine::Instantiate(*card, s.Find("Shelf"));
    ASSERT_EQ(copy, s.Find("Shelf/Card"));
    auto* original = card->GetComponent<Probe>();
    auto* p = copy->GetComponent<Probe>();
    auto* icon = copy->Find("Icon");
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
    EXPECT_EQ(p->slots[0], icon->GetComponent<Probe>());
    EXPECT_EQ(p->slots[1], nullptr);
    EXPECT_EQ(p->slots[2], s.Find("Shelf")->GetComponent<Probe>());
    EXPECT_EQ(p->needs[0].gear, icon->GetComponent<Probe>());
    EXPECT_EQ(p->needs[0].amount, 3);
    EXPECT_FALSE(copy->GetComponent<Ear>()->Enabled());
    // The copied binding calls the copy's own child, with the copy's own object as argument.
    p->onClick.Invoke();
    EXPECT_EQ(icon->GetComponent<Probe>()->calls,
              std::vector<std::string>{"SetOther Shelf/Card/Icon"});
    EXPECT_TRUE(card->Find("Icon")->GetComponent<Probe>()->calls.empty());
    // The original is unchanged.
    EXPECT_EQ(original->peer, original);
    EXPECT_EQ(original->other, card->Find("Icon"));
}

TEST(Instantiate, ACopyInALiveSceneWakesOnlyWhenComplete) {
    CopyFixture f;
    Engine::Scene* scene = f.loaded.scene.get();
    f.context.SetActiveScene(std::move(f.loaded.scene));
    Engine::SceneObject* listener = scene->CreateObject("Listener");
    auto* ear = listener->AddComponent<Ear>();
    ASSERT_EQ(f.context.Bus().ListenerCount("ProbeRang"), 1u);
    Engine::SceneObject* copy = Engine::Instantiate(*listener, nullptr);
    EXPECT_EQ(copy->Parent(), &scene->Root());
    auto* copiedEar = copy->GetComponent<Ear>();
    EXPECT_TRUE(copiedEar->HasAwoken());
    EXPECT_EQ(f.context.Bus().ListenerCount("ProbeRang"), 2u);
    f.context.Bus().Raise("ProbeRang");
    EXPECT_EQ(ear->heard, 1);
    EXPECT_EQ(copiedEar->heard, 1);
}

TEST(Instantiate, UnregisteredComponentsCannotBeCopied) {
    LoaderFixture f;
    struct Unlisted : Engine::Component {};
    Engine::Scene scene(f.context, "s");
    Engine::SceneObject* o = scene.CreateObject("O");
    o->AddComponent<Unlisted>();
    EXPECT_THROW(Engine::Instantiate(*o, nullptr), Engine::Error);
}

}  // namespace
