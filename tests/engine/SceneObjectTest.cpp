#include "engine/SceneObject.h"

#include <gtest/gtest.h>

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
