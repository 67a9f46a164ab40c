// Listening and required settings declared in Reflect: the engine subscribes on enable,
// unsubscribes on disable, and keeps a component without its required settings from running.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TypeInfo.h"
#include "support/TestScene.h"

namespace {

using Journal = std::vector<std::string>;

// Has one handler for each kind of argument: none, int and text. It makes no call to the bus, so
// whatever it hears comes from the declarations in Reflect.
class Declared : public Engine::Component {
public:
    // Belongs to the test. While it is null, Note writes nothing and the component works
    // otherwise.
    Journal* journal = nullptr;
    int amount = 0;

    static void Reflect(Engine::TypeInfo<Declared>& type) {
        type.Listens("Tick", &Declared::OnTick);
        type.Listens("Amount", &Declared::OnAmount);
        type.Listens("Named", &Declared::OnNamed);
    }

    void OnTick() { Note("tick"); }
    void OnAmount(int value) { amount += value; }
    void OnNamed(const std::string& name) { Note("named " + name); }

private:
    // Puts the object's name first, so that one journal shared by several components shows who
    // answered and in which order.
    void Note(const std::string& what) {
        if (journal) {
            journal->push_back(Object().Name() + " " + what);
        }
    }
};

// Takes its base's declarations and adds its own after them.
class DeclaredChild : public Declared {
public:
    static void Reflect(Engine::TypeInfo<DeclaredChild>& type) {
        // Comes before the child's own Listens, which gives the order Tick, Amount, Named, Tock
        // that the registry test expects.
        type.Inherit<Declared>();
        type.Listens("Tock", &DeclaredChild::OnTock);
    }
    void OnTock() { ++tocks; }
    int tocks = 0;
};

// Needs a target object, a label text and a list; says so in Reflect only.
class NeedsSettings : public Engine::Component {
public:
    Engine::SceneObject* target = nullptr;
    std::string label;
    std::vector<int> steps;
    int optional = 0;
    int awoken = 0, ticks = 0, updates = 0;

    // What counts as missing depends on the type: a null pointer, an empty text or an empty list.
    // The field "optional" is not marked Required, so its 0 is no error.
    static void Reflect(Engine::TypeInfo<NeedsSettings>& type) {
        type.Field("target", &NeedsSettings::target).Required();
        type.Field("label", &NeedsSettings::label).Required();
        type.Field("steps", &NeedsSettings::steps).Required();
        type.Field("optional", &NeedsSettings::optional);
        type.Listens("Tick", &NeedsSettings::OnTick);
    }
    void Awake() override { ++awoken; }
    void Update() override { ++updates; }
    void OnTick() { ++ticks; }
};

class DeclaredListeningTest : public ::testing::Test {
protected:
    Declared* Add(const std::string& path) {
        auto* c = t.Add<Declared>(path);
        c->journal = &journal;
        return c;
    }
    // Declared before the scene and so destroyed after it: the components' journal pointers stay
    // valid for as long as the scene lives.
    Journal journal;
    TestSupport::TestScene t;
};

TEST_F(DeclaredListeningTest, EnabledComponentsAnswerEveryKindOfEvent) {
    auto* a = Add("A");
    t.Start();
    t.Bus().Raise("Tick");
    t.Bus().Raise("Amount", 4);
    t.Bus().Raise("Named", std::string("wood"));
    // Three raises give two entries, because OnAmount adds to a sum and leaves the journal alone.
    EXPECT_EQ(journal, (Journal{"A tick", "A named wood"}));
    EXPECT_EQ(a->amount, 4);
}

TEST_F(DeclaredListeningTest, HandlersRunInTheOrderTheComponentsWereEnabled) {
    Add("A");
    Add("B");
    t.Start();
    Add("C");  // enabled on a live scene: after those already registered
    t.Bus().Raise("Tick");
    EXPECT_EQ(journal, (Journal{"A tick", "B tick", "C tick"}));
}

TEST_F(DeclaredListeningTest, DisablingUnsubscribesAndReenablingGivesOneCallPerRaise) {
    auto* a = Add("A");
    t.Start();
    a->SetEnabled(false);
    // With A disabled nobody listens, and a raise in the default mode would throw.
    t.Bus().Raise("Tick", Engine::RaiseMode::ListenerOptional);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(t.Bus().HasListeners("Tick"));
    a->SetEnabled(true);
    t.Bus().Raise("Tick");
    // A single entry shows that enabling again did not leave a second registration beside the
    // first.
    EXPECT_EQ(journal, (Journal{"A tick"}));
}

TEST_F(DeclaredListeningTest, AnInactiveObjectListensToNothingUntilActivated) {
    // Only the parent, Screens, is switched off and on below; the component sits on its child
    // Panel and has to follow.
    Add("Screens/Panel");
    t.Object("Screens")->SetActive(false);
    t.Start();
    EXPECT_FALSE(t.Bus().HasListeners("Tick"));
    t.Object("Screens")->SetActive(true);
    t.Bus().Raise("Tick");
    t.Object("Screens")->SetActive(false);
    EXPECT_FALSE(t.Bus().HasListeners("Tick"));
    EXPECT_EQ(journal, (Journal{"Panel tick"}));
}

TEST_F(DeclaredListeningTest, ADestroyedObjectStopsListening) {
    Add("A");
    t.Start();
    t.Object("A")->Destroy();
    // Gives the scene one frame to carry out the destruction before the bus is checked.
    t.RunFrames(1);
    EXPECT_FALSE(t.Bus().HasListeners("Tick"));
}

TEST_F(DeclaredListeningTest, AnInheritedDeclarationListensThroughTheSubclass) {
    auto* child = t.Add<DeclaredChild>("Child");
    child->journal = &journal;
    t.Start();
    t.Bus().Raise("Tick");
    t.Bus().Raise("Tock");
    EXPECT_EQ(journal, (Journal{"Child tick"}));
    EXPECT_EQ(child->tocks, 1);
}

TEST_F(DeclaredListeningTest, TheRegistryListsTheDeclaredEventsForTheContentCheck) {
    // No component is created in this test: the events can be read from the type's registration
    // alone.
    t.Ctx().Types().Register<DeclaredChild>("DeclaredChild");
    const Engine::TypeInfoBase* info = t.Ctx().Types().Find("DeclaredChild");
    ASSERT_NE(info, nullptr);
    std::vector<std::string> names;
    for (const auto& use : info->listens) {
        names.push_back(use.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Tick", "Amount", "Named", "Tock"}));
}

TEST_F(DeclaredListeningTest, ARegisteredTypeMadeByNameListensToo) {
    t.Ctx().Types().Register<Declared>("Declared");
    auto made = t.Ctx().Types().Create("Declared");
    // The cast holds because "Declared" was registered for this very type; the scene object takes
    // over ownership of the component.
    auto* a = static_cast<Declared*>(t.Object("Made")->AddComponent(std::move(made)));
    a->journal = &journal;
    t.Start();
    t.Bus().Raise("Tick");
    EXPECT_EQ(journal, (Journal{"Made tick"}));
}

TEST(RequiredSettings, EachMissingOneIsOneErrorAndTheComponentNeverRuns) {
    TestSupport::TestScene t;
    t.Ctx().Types().Register<NeedsSettings>("NeedsSettings");
    auto* c = t.Add<NeedsSettings>("Systems/Fire");
    // Leaves target and label unset, so two of the three required settings are missing and two
    // errors follow, in the order of Reflect.
    c->steps = {1};
    t.Start();
    t.RunFrames(2);
    // A misconfigured component is not subscribed, so this raise has no listener and must be
    // optional to avoid an error.
    t.Bus().Raise("Tick", Engine::RaiseMode::ListenerOptional);
    EXPECT_TRUE(c->IsMisconfigured());
    EXPECT_EQ(c->awoken, 0);
    EXPECT_EQ(c->updates, 0);
    EXPECT_EQ(c->ticks, 0);
    const auto errors = t.Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "NeedsSettings is missing its setting \"target\"");
    EXPECT_EQ(errors[1], "NeedsSettings is missing its setting \"label\"");
    // Each logged line carries the object's full path, which tells which component in the scene
    // has to be corrected.
    for (const auto& line : t.Logged()) {
        EXPECT_EQ(line.context, "Systems/Fire");
    }
}

TEST(RequiredSettings, AnEmptyListIsMissing) {
    TestSupport::TestScene t;
    // The list is left at its default, which is empty; the two other settings are filled in so
    // that it causes the only error.
    auto* c = t.Add<NeedsSettings>("Fire");
    c->target = t.Object("Wood");
    c->label = "wood";
    t.Start();
    EXPECT_TRUE(c->IsMisconfigured());
    ASSERT_EQ(t.Errors().size(), 1u);
    EXPECT_NE(t.Errors()[0].find("\"steps\""), std::string::npos);
}

TEST(RequiredSettings, AComponentWithEverySettingRuns) {
    TestSupport::TestScene t;
    auto* c = t.Add<NeedsSettings>("Fire");
    c->target = t.Object("Wood");
    c->label = "wood";
    c->steps = {1, 2};
    t.Start();
    t.Bus().Raise("Tick");
    EXPECT_FALSE(c->IsMisconfigured());
    EXPECT_EQ(c->awoken, 1);
    EXPECT_EQ(c->ticks, 1);
    // No frames are run after Start, so Start itself must bring the first Update; more than one is
    // accepted.
    EXPECT_GE(c->updates, 1);
    EXPECT_TRUE(t.Errors().empty());
}

}  // namespace
