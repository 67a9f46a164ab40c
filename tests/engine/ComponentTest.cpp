#include "engine/Component.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Error.h"
#include "support/TestScene.h"

namespace {

using Journal = std::vector<std::string>;

// Writes each lifecycle call into a journal as "Object.Call", counts them, listens to "Tick"
// while enabled, and throws from the call named in throwIn.
class Counted : public Engine::Component {
public:
    Journal* journal = nullptr;
    std::string throwIn;
    int awake = 0, enable = 0, start = 0, update = 0, disable = 0, destroy = 0, ticks = 0;

    void Awake() override { Note("Awake", awake); }
    void OnEnable() override {
        Note("OnEnable", enable);
        Listen("Tick", &Counted::OnTick);
    }
    void Start() override { Note("Start", start); }
    void Update() override { Note("Update", update); }
    void OnDisable() override {
        StopListening("Tick", &Counted::OnTick);
        Note("OnDisable", disable);
    }
    void OnDestroy() override { Note("OnDestroy", destroy); }
    void OnTick() { ++ticks; }

private:
    void Note(const char* what, int& count) {
        ++count;
        if (journal && std::string(what) != "Update") {
            journal->push_back(Object().Name() + "." + what);
        }
        if (throwIn == what) {
            throw Engine::Error(std::string("failed in ") + what);
        }
    }
};

class ComponentTest : public ::testing::Test {
protected:
    Counted* Add(const std::string& path) {
        auto* c = t.Add<Counted>(path);
        c->journal = &journal;
        return c;
    }
    Journal journal;  // outlives the scene, which still writes to it when it unloads
    TestSupport::TestScene t;
};

TEST_F(ComponentTest, FirstFrameWakesEnablesThenStartsInTreeOrder) {
    auto* a = Add("A");
    Add("A/B");
    Add("C");
    t.Start();
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake",
                                "C.OnEnable", "A.Start", "B.Start", "C.Start"}));
    t.RunFrames(3);
    EXPECT_EQ(a->awake, 1);
    EXPECT_EQ(a->start, 1);
    EXPECT_EQ(a->update, 4);
}

TEST_F(ComponentTest, AnInactiveSubtreeSleepsUntilActivated) {
    auto* parent = t.Object("Screens");
    auto* child = Add("Screens/Inventory/List");
    parent->SetActive(false);
    t.Start();
    EXPECT_EQ(child->awake, 0);
    EXPECT_EQ(child->update, 0);

    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"List.Awake", "List.OnEnable"}));
    EXPECT_EQ(child->start, 0) << "Start waits for the next frame";
    t.RunFrames(1);
    EXPECT_EQ(child->start, 1);
    EXPECT_EQ(child->update, 1);

    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(child->awake, 1);
    EXPECT_EQ(child->start, 1);
    EXPECT_EQ(child->enable, 2);
    EXPECT_EQ(child->disable, 1);
}

TEST_F(ComponentTest, AChildSwitchedOffStaysOffWhenItsParentComesBack) {
    auto* child = Add("Panel/Hint");
    t.Start();
    child->Object().SetActive(false);
    t.Object("Panel")->SetActive(false);
    t.Object("Panel")->SetActive(true);
    EXPECT_EQ(child->enable, 1);
    EXPECT_EQ(child->disable, 1);
    EXPECT_FALSE(t.Bus().HasListeners("Tick"));
}

TEST_F(ComponentTest, DisableAndEnableGivesOneCallPerRaise) {
    auto* c = Add("A");
    t.Start();
    struct Step {
        const char* what;
        void (*flip)(Counted&);
    };
    const std::vector<Step> steps = {
        {"object off and on",
         [](Counted& x) {
             x.Object().SetActive(false);
             x.Object().SetActive(true);
         }},
        {"component off and on",
         [](Counted& x) {
             x.SetEnabled(false);
             x.SetEnabled(true);
         }},
        {"enabled twice",
         [](Counted& x) {
             x.SetEnabled(true);
             x.Object().SetActive(true);
         }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        c->ticks = 0;
        step.flip(*c);
        t.Bus().Raise("Tick");
        EXPECT_EQ(c->ticks, 1);
    }
}

TEST_F(ComponentTest, ADisabledComponentIsWokenButNotEnabledOrUpdated) {
    auto* c = Add("A");
    c->SetEnabled(false);
    t.Start();
    t.RunFrames(2);
    EXPECT_EQ(journal, (Journal{"A.Awake"}));
    c->SetEnabled(true);
    t.RunFrames(1);
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "A.Start"}));
}

TEST_F(ComponentTest, AComponentAddedToALiveSceneStartsAtOnce) {
    t.Start();
    auto* c = Add("Late");
    EXPECT_EQ(c->awake, 1);
    EXPECT_EQ(c->enable, 1);
    EXPECT_EQ(c->start, 0);
    t.RunFrames(1);
    EXPECT_EQ(c->start, 1);
    auto* hidden = t.Object("Hidden");
    hidden->SetActive(false);
    auto* sleeper = Add("Hidden/Sleeper");
    EXPECT_EQ(sleeper->awake, 0);
}

TEST_F(ComponentTest, ReparentingFollowsTheNewContainersActivity) {
    auto* item = Add("Inventory/Knife");
    auto* unused = t.Object("Unused");
    unused->SetActive(false);
    t.Start();
    journal.clear();

    item->Object().SetParent(unused);
    EXPECT_EQ(journal, (Journal{"Knife.OnDisable"}));
    EXPECT_EQ(item->Object().Parent(), unused);
    EXPECT_EQ(item->Object().Path(), "Unused/Knife");

    item->Object().SetParent(t.Object("Inventory"));
    EXPECT_EQ(journal, (Journal{"Knife.OnDisable", "Knife.OnEnable"}));
    // Moving between two active containers is no activation change.
    item->Object().SetParent(t.Object("Other"));
    EXPECT_EQ(item->enable, 2);
    EXPECT_EQ(item->disable, 1);
}

TEST_F(ComponentTest, AnObjectFirstActivatedByAMoveIsWokenThen) {
    auto* unused = t.Object("Unused");
    unused->SetActive(false);
    auto* item = Add("Unused/Rope");
    t.Start();
    EXPECT_EQ(item->awake, 0);
    item->Object().SetParent(t.Object("Inventory"));
    EXPECT_EQ(journal, (Journal{"Rope.Awake", "Rope.OnEnable"}));
}

TEST_F(ComponentTest, MovingUnderItsOwnDescendantIsRefused) {
    Add("A/B/C");
    t.Start();
    EXPECT_THROW(t.Object("A")->SetParent(t.Object("A/B/C")), Engine::Error);
    EXPECT_EQ(t.Object("A")->Parent(), &t.GetScene().Root());
}

TEST_F(ComponentTest, DestroyDisablesAndTellsTheSubtreeAtTheEndOfTheFrame) {
    auto* parent = Add("Camp");
    auto* child = Add("Camp/Fire");
    auto* sleeping = Add("Camp/Hidden");
    sleeping->Object().SetActive(false);
    t.Start();
    journal.clear();

    parent->Object().Destroy();
    EXPECT_TRUE(journal.empty()) << "nothing happens before the end of the frame";
    EXPECT_NE(t.GetScene().Find("Camp"), nullptr);
    t.RunFrames(1);
    EXPECT_EQ(journal,
              (Journal{"Camp.OnDisable", "Fire.OnDisable", "Camp.OnDestroy", "Fire.OnDestroy"}))
        << "a never-woken component is not told";
    EXPECT_EQ(t.GetScene().Find("Camp"), nullptr);
    EXPECT_FALSE(t.Bus().HasListeners("Tick"));
    (void)child;
}

TEST_F(ComponentTest, UnloadingTheSceneLeavesNothingOnTheBus) {
    Add("A");
    Add("A/B");
    t.Start();
    EXPECT_EQ(t.Bus().ListenerCount("Tick"), 2u);
    t.Ctx().UnloadActiveScene();
    EXPECT_FALSE(t.Bus().HasListeners("Tick"));
    EXPECT_EQ(journal.back(), "B.OnDestroy");
}

TEST_F(ComponentTest, AnErrorInALifecycleCallIsLoggedWithThePathAndTheLoopGoesOn) {
    const std::vector<std::pair<std::string, int>> cases = {{"Awake", 1},     {"OnEnable", 1},
                                                            {"Start", 1},     {"Update", 2},
                                                            {"OnDisable", 1}, {"OnDestroy", 1}};
    for (const auto& [call, times] : cases) {
        SCOPED_TRACE(call);
        TestSupport::TestScene scene;
        auto* failing = scene.Add<Counted>("Stats/Hydration");
        failing->throwIn = call;
        auto* after = scene.Add<Counted>("Stats/Zz");
        scene.Start();
        scene.RunFrames(1);
        failing->Object().SetActive(false);
        failing->Object().Destroy();
        scene.RunFrames(1);

        ASSERT_EQ(scene.Errors(), std::vector<std::string>(times, "failed in " + call));
        EXPECT_EQ(scene.Logged().back().context, "Stats/Hydration");
        EXPECT_EQ(after->start, 1);
        EXPECT_EQ(after->update, 3);
    }
}

TEST_F(ComponentTest, ARoutineOfTheComponentIsCancelledWhenItsObjectGoesInactive) {
    auto* c = Add("A");
    t.Start();
    int calls = 0;
    c->After(1.0, [&] { ++calls; });
    c->NextFrame([&] { ++calls; });
    c->Object().SetActive(false);
    c->Object().SetActive(true);
    t.RunSeconds(2);
    EXPECT_EQ(calls, 0);
    // A disabled component keeps its routines; only the object's activity cancels them.
    c->After(1.0, [&] { ++calls; });
    c->SetEnabled(false);
    t.RunSeconds(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(ComponentTest, ARoutineOfADestroyedComponentNeverRuns) {
    auto* c = Add("A");
    t.Start();
    int calls = 0;
    c->After(0.5, [&] { ++calls; });
    c->Object().Destroy();
    t.RunSeconds(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(t.Ctx().Routine().PendingCount(), 0u);
}

TEST_F(ComponentTest, AnErrorInARoutineIsLoggedWithItsOwnersPath) {
    auto* c = Add("Cut/Scene");
    t.Start();
    int later = 0;
    c->After(0.1, [] { throw Engine::Error("no line to show"); });
    c->After(0.1, [&] { ++later; });
    t.RunSeconds(0.5);
    ASSERT_EQ(t.Errors(), (std::vector<std::string>{"no line to show"}));
    EXPECT_EQ(t.Logged().back().context, "Cut/Scene");
    EXPECT_EQ(later, 1);
}

TEST_F(ComponentTest, LookUpsFindComponentsAndTags) {
    auto* a = Add("World/Camp");
    auto* b = Add("World/Lake");
    t.Object("World/Lake")->AddTag("Debug");
    t.Object("World/Hidden")->SetActive(false);
    auto* hidden = Add("World/Hidden/Cache");
    t.Start();
    EXPECT_EQ(a->GetComponent<Counted>(), a);
    EXPECT_EQ(t.GetScene().FindAll<Counted>(), (std::vector<Counted*>{a, b, hidden}));
    EXPECT_EQ(t.GetScene().FindAll<Counted>(false), (std::vector<Counted*>{a, b}));
    EXPECT_EQ(t.GetScene().FindWithTag("Debug"), &b->Object());
    EXPECT_EQ(t.GetScene().FindWithTag("debug"), nullptr);
    EXPECT_EQ(t.GetScene().Find("World/Hidden/Cache"), &hidden->Object());
}

}  // namespace

// Without a frame step of its own: starts, then only hears events.
class Stepless : public Engine::Component {
public:
    int start = 0, ticks = 0;
    void Start() override { ++start; }
    void OnEnable() override { Listen("Tick", &Stepless::OnTick); }
    void OnDisable() override { StopListening("Tick", &Stepless::OnTick); }
    void OnTick() { ++ticks; }
};

// Writes its object's name on every frame step.
class Stepper : public Engine::Component {
public:
    Journal* steps = nullptr;
    void Update() override { steps->push_back(Object().Name()); }
};

TEST(FrameOrder, ComponentsWithoutAFrameStepLeaveItAndTheRestKeepTreeOrder) {
    TestSupport::TestScene t;
    Journal steps;
    auto* quiet = t.Add<Stepless>("A");
    t.Add<Stepper>("A")->steps = &steps;
    t.Add<Stepless>("A/B");
    t.Add<Stepper>("A/C")->steps = &steps;
    t.Add<Stepper>("D")->steps = &steps;
    t.Start();
    t.RunFrames(2);
    EXPECT_EQ(steps, (Journal{"A", "C", "D", "A", "C", "D", "A", "C", "D"}));
    EXPECT_EQ(quiet->start, 1);

    // Added to a live scene and moved through an inactive spell: each still starts once, hears
    // its events and leaves the steppers' order as it was.
    auto* late = t.Add<Stepless>("A/C");
    t.Object("A")->SetActive(false);
    t.Object("A")->SetActive(true);
    steps.clear();
    t.RunFrames(2);
    EXPECT_EQ(steps, (Journal{"A", "C", "D", "A", "C", "D"}));
    EXPECT_EQ(late->start, 1);
    EXPECT_EQ(quiet->start, 1);
    t.Bus().Raise("Tick");
    EXPECT_EQ(quiet->ticks, 1);
    EXPECT_EQ(late->ticks, 1);
}

TEST(FrameOrder, FollowsSwitchedAddedAndDestroyedSteppersAndSkipsSwitchingTheStepless) {
    TestSupport::TestScene t;
    Journal steps;
    t.Add<Stepper>("A")->steps = &steps;
    t.Add<Stepless>("Quiet");
    t.Add<Stepless>("Quiet/Deeper");
    t.Add<Stepper>("D")->steps = &steps;
    t.Start();
    const auto runTwoFrames = [&] {
        steps.clear();
        t.RunFrames(2);
        return steps;
    };
    EXPECT_EQ(runTwoFrames(), (Journal{"A", "D", "A", "D"}));

    // Only started components without a frame step below: the order stays as it is.
    Engine::Scene& scene = t.GetScene();
    const std::uint64_t version = scene.StructureVersion();
    t.Object("Quiet")->SetActive(false);
    t.Object("Quiet")->SetActive(true);
    EXPECT_EQ(scene.StructureVersion(), version);
    EXPECT_EQ(runTwoFrames(), (Journal{"A", "D", "A", "D"}));

    // A stepper added below while it is off joins in tree order once it is switched on, and
    // leaves when it is switched off again.
    t.Object("Quiet")->SetActive(false);
    t.Add<Stepper>("Quiet/Deeper/E")->steps = &steps;
    EXPECT_EQ(runTwoFrames(), (Journal{"A", "D", "A", "D"}));
    t.Object("Quiet")->SetActive(true);
    EXPECT_EQ(runTwoFrames(), (Journal{"A", "E", "D", "A", "E", "D"}));
    t.Object("Quiet/Deeper")->SetActive(false);
    EXPECT_EQ(runTwoFrames(), (Journal{"A", "D", "A", "D"}));

    // Destroyed at the end of the frame it was told in.
    t.Object("A")->Destroy();
    EXPECT_EQ(runTwoFrames(), (Journal{"A", "D", "D"}));
}

namespace {

// Steps like a Stepper, and on the frame it is armed runs a change of the tree from inside its
// own step: what the frame loop has to follow while it walks.
class Meddler : public Engine::Component {
public:
    Journal* steps = nullptr;
    std::function<void()> once;
    void Update() override {
        steps->push_back(Object().Name());
        if (once) {
            auto change = std::move(once);
            once = nullptr;
            change();
        }
    }
};

// A step that is needed only at times: switched off and on from outside.
class Intermittent : public Engine::Component {
public:
    Journal* steps = nullptr;
    int start = 0;
    void Start() override { ++start; }
    void Update() override { steps->push_back(Object().Name()); }
    void Step(bool on) { SetFrameStep(on); }
};

}  // namespace

// The steppers A, B, C/D and E in tree order; A's step changes the tree on the first frame. The
// frame of the change sees what is already there as it was told (a disabled or switched off
// stepper is left out at once, an added one waits for the next frame, a destroyed one steps until
// the end of its frame); the next frame sees the tree as it now is, in tree order.
TEST(FrameOrder, FollowsChangesMadeDuringAStep) {
    struct Case {
        const char* what;
        std::function<void(TestSupport::TestScene&, Journal&)> change;
        Journal thatFrame;
        Journal nextFrame;
    };
    const auto stepperAt = [](TestSupport::TestScene& t, Journal& steps, const char* path) {
        t.Add<Stepper>(path)->steps = &steps;
    };
    const std::vector<Case> cases = {
        {"a stepper added before the walk's place",
         [&](auto& t, auto& steps) { stepperAt(t, steps, "A/First"); },
         {"A", "B", "D", "E"},
         {"A", "First", "B", "D", "E"}},
        {"a stepper added after it, under an existing object",
         [&](auto& t, auto& steps) { stepperAt(t, steps, "C"); },
         {"A", "B", "D", "E"},
         {"A", "B", "C", "D", "E"}},
        {"a later stepper disabled",
         [](auto& t, auto&) { t.Object("B")->template GetComponent<Stepper>()->SetEnabled(false); },
         {"A", "D", "E"},
         {"A", "D", "E"}},
        {"a later subtree switched off",
         [](auto& t, auto&) { t.Object("C")->SetActive(false); },
         {"A", "B", "E"},
         {"A", "B", "E"}},
        {"a later object destroyed",
         [](auto& t, auto&) { t.Object("C")->Destroy(); },
         {"A", "B", "D", "E"},
         {"A", "B", "E"}},
        {"a later object moved before it",
         [](auto& t, auto&) { t.Object("E")->SetParent(t.Object("A")); },
         {"A", "B", "D", "E"},
         {"A", "E", "B", "D"}},
        {"itself destroyed",
         [](auto& t, auto&) { t.Object("A")->Destroy(); },
         {"A", "B", "D", "E"},
         {"B", "D", "E"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::TestScene t;
        Journal steps;
        auto* meddler = t.Add<Meddler>("A");
        meddler->steps = &steps;
        stepperAt(t, steps, "B");
        t.Object("C");
        stepperAt(t, steps, "C/D");
        stepperAt(t, steps, "E");
        t.Start();
        meddler->once = [&] { c.change(t, steps); };
        steps.clear();
        t.RunFrames(1);
        EXPECT_EQ(steps, c.thatFrame);
        steps.clear();
        t.RunFrames(1);
        EXPECT_EQ(steps, c.nextFrame);
    }
}

TEST(FrameOrder, AStepSwitchedOffLeavesTheOrderAndComesBackInItsPlace) {
    TestSupport::TestScene t;
    Journal steps;
    t.Add<Stepper>("A")->steps = &steps;
    auto* sometimes = t.Add<Intermittent>("B/Sound");
    sometimes->steps = &steps;
    t.Add<Stepper>("C")->steps = &steps;
    t.Start();
    const auto runFrame = [&] {
        steps.clear();
        t.RunFrames(1);
        return steps;
    };
    EXPECT_EQ(runFrame(), (Journal{"A", "Sound", "C"}));

    sometimes->Step(false);
    EXPECT_EQ(runFrame(), (Journal{"A", "C"}));
    // Off, its subtree holds nothing the order takes: switching it rebuilds nothing.
    Engine::Scene& scene = t.GetScene();
    const std::uint64_t version = scene.StructureVersion();
    t.Object("B")->SetActive(false);
    t.Object("B")->SetActive(true);
    EXPECT_EQ(scene.StructureVersion(), version);
    EXPECT_EQ(runFrame(), (Journal{"A", "C"}));

    sometimes->Step(true);
    EXPECT_EQ(runFrame(), (Journal{"A", "Sound", "C"}));
    EXPECT_EQ(sometimes->start, 1);
    // Off and on again between two frames: it keeps its place.
    sometimes->Step(false);
    sometimes->Step(true);
    EXPECT_EQ(runFrame(), (Journal{"A", "Sound", "C"}));
    EXPECT_EQ(runFrame(), (Journal{"A", "Sound", "C"}));
    t.Object("B")->SetActive(false);
    EXPECT_NE(scene.StructureVersion(), version);
    EXPECT_EQ(runFrame(), (Journal{"A", "C"}));
}

// Whether a subtree holds work for the order is counted up the tree; the count has to follow
// a stepper that moves or goes, or a subtree left without one still rebuilds the order when
// switched, and one that gained one does not.
TEST(FrameOrder, TheWorkOfASubtreeFollowsMovesAndDestroys) {
    TestSupport::TestScene t;
    Journal steps;
    t.Add<Stepless>("Left");
    t.Add<Stepper>("Left/Mover")->steps = &steps;
    t.Add<Stepless>("Right");
    t.Add<Stepper>("Right/Doomed")->steps = &steps;
    t.Start();
    Engine::Scene& scene = t.GetScene();
    const auto switchingRebuilds = [&](const char* path) {
        const std::uint64_t version = scene.StructureVersion();
        t.Object(path)->SetActive(false);
        t.Object(path)->SetActive(true);
        return scene.StructureVersion() != version;
    };
    EXPECT_TRUE(switchingRebuilds("Left"));
    EXPECT_TRUE(switchingRebuilds("Right"));

    t.Object("Left/Mover")->SetParent(t.Object("Right"));
    t.Object("Right/Doomed")->Destroy();
    steps.clear();
    t.RunFrames(2);
    EXPECT_EQ(steps, (Journal{"Doomed", "Mover", "Mover"}));
    EXPECT_FALSE(switchingRebuilds("Left"));
    EXPECT_TRUE(switchingRebuilds("Right"));
    t.Object("Right/Mover")->Destroy();
    t.RunFrames(1);
    EXPECT_FALSE(switchingRebuilds("Right"));
}
