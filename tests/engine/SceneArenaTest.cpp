#include "engine/SceneArena.h"

#include <gtest/gtest.h>

#include "SceneTestTypes.h"
#include "engine/Instantiate.h"

namespace {

using namespace SceneTests;

// Counts its instances alive and its clean-ups, so that a test sees every one freed.
class Tracked : public Engine::Component {
public:
    static inline int alive = 0;
    static inline int destroyed = 0;
    int weight = 0;
    std::string note;  // long enough to own heap memory
    Tracked() { ++alive; }
    ~Tracked() override { --alive; }
    void OnDestroy() override { ++destroyed; }
    static void Reflect(Engine::TypeInfo<Tracked>& type) {
        type.Field("weight", &Tracked::weight);
        type.Field("note", &Tracked::note);
    }
};

// A prototype of a few objects in a context of its own, and a context to copy it into.
struct ArenaFixture : ::testing::Test {
    ArenaFixture() : original(home, "camp") {
        for (auto* c : {&home, &into}) {
            c->Logger().SetEchoToStandardError(false);
            RegisterTestTypes(c->Types());
            c->Types().Register<Tracked>("Tracked");
        }
        Tracked::alive = 0;
        Tracked::destroyed = 0;
        for (int i = 0; i < 40; ++i) {
            Engine::SceneObject* o = original.CreateObject("Tent" + std::to_string(i));
            auto* t = o->CreateChild("Pole")->AddComponent<Tracked>();
            t->weight = i;
            t->note = "a note long enough to live outside the string " + std::to_string(i);
            o->AddComponent<Probe>()->other = &t->Object();
        }
    }
    std::vector<const Engine::SceneObject*> AllOf(const Engine::SceneObject& root) {
        std::vector<const Engine::SceneObject*> all{&root};
        for (std::size_t i = 0; i < all.size(); ++i) {
            for (const auto& child : all[i]->Children()) {
                all.push_back(child.get());
            }
        }
        return all;
    }
    Engine::Context home;
    Engine::Context into;
    Engine::Scene original;
};

TEST_F(ArenaFixture, ACopysObjectsAndComponentsShareOneArenaAndTheRestStayOnTheHeap) {
    auto copy = Engine::CopyScene(original, into);
    const Engine::SceneArena* arena = Engine::SceneArena::Of(copy->Root().Child(0));
    ASSERT_NE(arena, nullptr);
    const auto all = AllOf(copy->Root());
    for (const Engine::SceneObject* o : all) {
        if (o == &copy->Root()) {
            continue;
        }
        EXPECT_EQ(Engine::SceneArena::Of(o), arena) << o->Path();
        for (const auto& c : o->Components()) {
            EXPECT_EQ(Engine::SceneArena::Of(c.get()), arena) << o->Path();
        }
    }
    EXPECT_EQ(arena->Live(), all.size() - 1 + 80);
    EXPECT_EQ(Engine::SceneArena::Of(original.Root().Child(0)), nullptr);

    // Made later, in the live game: from the heap, as before.
    Engine::SceneObject* late = copy->CreateObject("Late");
    EXPECT_EQ(Engine::SceneArena::Of(late), nullptr);
    EXPECT_EQ(Engine::SceneArena::Of(late->AddComponent<Tracked>()), nullptr);
    EXPECT_EQ(Engine::SceneArena::Of(copy->Root().Child(3)->AddComponent<Marker>()), nullptr);
}

TEST_F(ArenaFixture, FreeingACopyRunsEveryCleanUpOnce) {
    auto copy = Engine::CopyScene(original, into);
    EXPECT_EQ(Tracked::alive, 80);
    auto* pole = copy->Find("Tent7/Pole")->GetComponent<Tracked>();
    EXPECT_EQ(pole->weight, 7);
    EXPECT_EQ(pole->note, "a note long enough to live outside the string 7");
    EXPECT_EQ(copy->Find("Tent7")->GetComponent<Probe>()->other, &pole->Object());

    Engine::Scene* live = copy.get();
    into.SetActiveScene(std::move(copy));
    // Destroyed during the game, then the rest with the scene.
    live->Find("Tent3")->Destroy();
    live->ProcessDestroyed();
    EXPECT_EQ(Tracked::destroyed, 1);
    EXPECT_EQ(Tracked::alive, 79);
    into.UnloadActiveScene();
    EXPECT_EQ(Tracked::destroyed, 40);
    EXPECT_EQ(Tracked::alive, 40);
}

// An object moved out of a copied scene (kept across loads) outlives the scene: the arena's
// blocks stay until it is freed too.
TEST_F(ArenaFixture, AnObjectKeptOutOfItsSceneKeepsItsMemory) {
    auto copy = Engine::CopyScene(original, into);
    Engine::SceneObject* kept = copy->Find("Tent5");
    const Engine::SceneArena* arena = Engine::SceneArena::Of(kept);
    kept->SetParent(&into.PersistentScene().Root());
    copy.reset();
    EXPECT_EQ(Tracked::alive, 41);
    EXPECT_EQ(arena->Live(), 4u);  // the object, its child and their two components
    auto* pole = into.PersistentScene().Find("Tent5/Pole")->GetComponent<Tracked>();
    EXPECT_EQ(pole->note, "a note long enough to live outside the string 5");
    kept->Destroy();
    into.PersistentScene().ProcessDestroyed();
    EXPECT_EQ(Tracked::alive, 40);
}

// A copy that fails half-way frees what it made.
TEST_F(ArenaFixture, ACopyThatFailsFreesWhatItMade) {
    struct Unlisted : Engine::Component {};
    original.CreateObject("Stray")->AddComponent<Unlisted>();
    EXPECT_THROW(Engine::CopyScene(original, into), Engine::Error);
    EXPECT_EQ(Tracked::alive, 40);
}

}  // namespace
