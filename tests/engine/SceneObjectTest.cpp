#include "engine/SceneObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/TestScene.h"

namespace {

// Counts its lifecycle calls and listens to "Tick" while enabled.
class Probe : public Engine::Component {
public:
    std::vector<std::string>* journal = nullptr;
    int ticks = 0;

    void Awake() override { Note("Awake"); }
    void OnEnable() override {
        Note("OnEnable");
        Listen("Tick", &Probe::OnTick);
    }
    void Start() override { Note("Start"); }
    void OnDisable() override {
        Note("OnDisable");
        StopListening("Tick", &Probe::OnTick);
    }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnTick() { ++ticks; }

private:
    void Note(const char* what) {
        if (journal) {
            journal->push_back(Object().Name() + "." + what);
        }
    }
};

TEST(SceneObject, LifecycleRunsInTreeOrder) {
    std::vector<std::string> journal;  // outlives the scene, whose unloading still writes to it
    TestSupport::TestScene t;
    t.Add<Probe>("A")->journal = &journal;
    t.Add<Probe>("A/B")->journal = &journal;
    t.Add<Probe>("C")->journal = &journal;
    t.Start();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake",
                                        "C.OnEnable", "A.Start", "B.Start", "C.Start"}));
}

TEST(SceneObject, DisableAndEnableAgainGivesOneCallPerRaise) {
    TestSupport::TestScene t;
    auto* probe = t.Add<Probe>("A");
    t.Start();
    probe->Object().SetActive(false);
    probe->Object().SetActive(true);
    t.Bus().Raise("Tick");
    EXPECT_EQ(probe->ticks, 1);
}

TEST(SceneObject, MovingIntoAnInactiveContainerDisables) {
    TestSupport::TestScene t;
    auto* probe = t.Add<Probe>("Visible/Item");
    auto* hidden = t.Object("Hidden");
    hidden->SetActive(false);
    t.Start();
    probe->Object().SetParent(hidden);
    EXPECT_FALSE(t.Bus().HasListeners("Tick"));
    EXPECT_EQ(hidden->ChildCount(), 1u);
    EXPECT_EQ(t.Object("Visible")->ChildCount(), 0u);
}

TEST(SceneObject, DestroyAtEndOfFrameTellsAndUnlistens) {
    std::vector<std::string> journal;  // outlives the scene, whose unloading still writes to it
    TestSupport::TestScene t;
    auto* probe = t.Add<Probe>("A");
    probe->journal = &journal;
    t.Start();
    journal.clear();
    probe->Object().Destroy();
    t.RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(t.GetScene().Find("A"), nullptr);
    EXPECT_FALSE(t.Bus().HasListeners("Tick"));
}

}  // namespace

namespace {

// Many children, so the look-up by name is the kept index rather than a scan: it must follow every
// change of the children as the scan does.
class ManyChildren : public ::testing::Test {
protected:
    static constexpr int COUNT = 40;
    ManyChildren() {
        parent = t.Object("Parent");
        for (int i = 0; i < COUNT; ++i) {
            parent->CreateChild("Child" + std::to_string(i));
        }
        other = t.Object("Other");
    }
    TestSupport::TestScene t;
    Engine::SceneObject* parent = nullptr;
    Engine::SceneObject* other = nullptr;
};

TEST_F(ManyChildren, FindsEachByName) {
    for (int i = 0; i < COUNT; ++i) {
        EXPECT_EQ(parent->FindChild("Child" + std::to_string(i)), parent->Child(i));
    }
    EXPECT_EQ(parent->FindChild("Nobody"), nullptr);
    EXPECT_EQ(t.GetScene().Find("Parent/Child17"), parent->Child(17));
}

TEST_F(ManyChildren, FollowsAddedMovedRenamedReorderedAndDestroyedChildren) {
    ASSERT_NE(parent->FindChild("Child0"), nullptr);  // the index is made
    auto* added = parent->CreateChild("Added");
    EXPECT_EQ(parent->FindChild("Added"), added);

    auto* moved = parent->FindChild("Child5");
    moved->SetParent(other);
    EXPECT_EQ(parent->FindChild("Child5"), nullptr);
    EXPECT_EQ(other->FindChild("Child5"), moved);
    moved->SetParent(parent);
    EXPECT_EQ(parent->FindChild("Child5"), moved);

    auto* renamed = parent->FindChild("Child6");
    renamed->SetName("Renamed");
    EXPECT_EQ(parent->FindChild("Child6"), nullptr);
    EXPECT_EQ(parent->FindChild("Renamed"), renamed);

    // With two of a name, the first in order is found, as a scan finds it.
    auto* seventh = parent->FindChild("Child7");
    auto* twin = parent->CreateChild("Child7");
    EXPECT_EQ(parent->FindChild("Child7"), seventh);
    twin->SetAsFirstSibling();
    EXPECT_EQ(parent->FindChild("Child7"), twin);

    t.Start();
    auto* doomed = parent->FindChild("Child8");
    doomed->Destroy();
    t.RunFrames(1);
    EXPECT_EQ(parent->FindChild("Child8"), nullptr);
    EXPECT_EQ(parent->FindChild("Child9")->Name(), "Child9");
}

// The scene keeps the paths it found: each change of the tree's shape or of a name has to lead
// a path asked for before to what it names now, as a walk from the root would.
TEST(ScenePaths, FollowTheTreeAfterEachChange) {
    struct Case {
        const char* what;
        const char* path;
        std::function<Engine::SceneObject*(TestSupport::TestScene&)> change;  // what path is now
    };
    const std::vector<Case> cases = {
        {"made where nothing was", "Camp/Fire",
         [](auto& t) { return t.Object("Camp")->CreateChild("Fire"); }},
        {"moved away", "Camp/Tent",
         [](auto& t) {
             t.Object("Camp/Tent")->SetParent(t.Object("Store"));
             return nullptr;
         }},
        {"moved in", "Store/Tent",
         [](auto& t) {
             auto* tent = t.Object("Camp/Tent");
             tent->SetParent(t.Object("Store"));
             return tent;
         }},
        {"renamed away", "Camp/Tent",
         [](auto& t) {
             t.Object("Camp/Tent")->SetName("Shelter");
             return nullptr;
         }},
        {"renamed to it", "Camp/Shelter",
         [](auto& t) {
             auto* tent = t.Object("Camp/Tent");
             tent->SetName("Shelter");
             return tent;
         }},
        {"a twin put first", "Camp/Tent",
         [](auto& t) {
             auto* twin = t.Object("Camp")->CreateChild("Tent");
             twin->SetAsFirstSibling();
             return twin;
         }},
        {"a parent destroyed", "Camp/Tent/Pole",
         [](auto& t) {
             t.Object("Camp/Tent")->Destroy();
             t.RunFrames(1);
             return nullptr;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::TestScene t;
        t.Object("Camp/Tent/Pole");
        t.Object("Store");
        t.Start();
        Engine::Scene& scene = t.GetScene();
        const Engine::SceneObject* before = scene.Find(c.path);
        EXPECT_EQ(scene.Find(c.path), before);  // asked twice: the kept answer
        Engine::SceneObject* now = c.change(t);
        EXPECT_EQ(scene.Find(c.path), now);
        EXPECT_EQ(scene.Find(c.path), scene.Root().Find(c.path));
    }
}

// The first object of a tag is kept as paths are: a tag added, an object made, moved before
// it, or the first one destroyed must each lead to what a walk of the tree finds now.
TEST(SceneTags, TheFirstTaggedFollowsTheTree) {
    struct Case {
        const char* what;
        std::function<Engine::SceneObject*(TestSupport::TestScene&)> change;  // the first now
    };
    const std::vector<Case> cases = {
        {"a tag added before it",
         [](auto& t) {
             t.Object("Camp")->AddTag("fire");
             return t.Object("Camp");
         }},
        {"a tagged object made after it",
         [](auto& t) {
             t.Object("Store")->CreateChild("Spark")->AddTag("fire");
             return t.Object("Camp/Hearth");
         }},
        {"a later one moved before it",
         [](auto& t) {
             t.Object("Store")->SetAsFirstSibling();
             return t.Object("Store/Torch");
         }},
        {"the first destroyed",
         [](auto& t) {
             t.Object("Camp")->Destroy();
             t.RunFrames(1);
             return t.Object("Store/Torch");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::TestScene t;
        t.Object("Camp/Hearth")->AddTag("fire");
        t.Object("Store/Torch")->AddTag("fire");
        t.Start();
        Engine::Scene& scene = t.GetScene();
        EXPECT_EQ(scene.FindWithTag("fire"), t.Object("Camp/Hearth"));
        EXPECT_EQ(scene.FindWithTag("ice"), nullptr);
        Engine::SceneObject* now = c.change(t);
        EXPECT_EQ(scene.FindWithTag("fire"), now);
        EXPECT_EQ(scene.FindWithTag("fire"), scene.FindAllWithTag("fire").front());
    }
}

}  // namespace
