// The core types as a scene file names them: counters with their two containers, the saved set
// over them and the clock on the daylight counter.
#include <gtest/gtest.h>

#include "core/GameTimeTicks.h"
#include "core/MultipleRemaining.h"
#include "core/RegisterCore.h"
#include "core/SaveDataArray.h"
#include "engine/Engine.h"
#include "engine/SceneLoader.h"
#include "support/EventRecorder.h"

namespace {

using TarnwickGame::MultipleRemaining;

// Gives the names in child order, which lets the tests compare both the content and the order of a
// container.
std::vector<std::string> ChildNames(const Engine::SceneObject* container) {
    std::vector<std::string> names;
    for (auto& child : container->Children()) {
        names.push_back(child->Name());
    }
    return names;
}

// Loads the counter scene from the test data and makes it active, with a recorder already
// listening. Tests reach counters by path and operate them by method name, so the registration of
// the core types is exercised along with the counters themselves.
struct LoadedCounters {
    Engine::Context context;
    // Declared after the context because it is built on the context's bus; members are destroyed
    // in reverse, so the recorder goes first.
    TestSupport::EventRecorder events{context.Bus()};
    Engine::Scene* scene = nullptr;

    LoadedCounters() {
        context.Logger().SetEchoToStandardError(false);
        context.SetFixedSeed(1);
        // The types have to be registered before loading, since the scene file refers to
        // components by their registered names.
        TarnwickGame::RegisterCore(context.Types());
        Engine::SceneLoader loader(context, std::string(TARNWICK_TEST_DATA) + "/scenes");
        auto loaded = loader.Load("scenes/counter_containers.jsonc");
        EXPECT_TRUE(loaded.Ok()) << Engine::Describe(loaded.errors);
        // The plain pointer is taken before ownership moves to the context below; afterwards
        // loaded.scene is empty.
        scene = loaded.scene.get();
        events.Record("InventoryChanged");
        // This event carries an int, so it is recorded with a matching signature; the others are
        // recorded without one.
        events.Record("GameTimeMinutesPassed", Engine::EventSignature::Int);
        events.Record("HourPassed");
        events.Record("NightBegins");
        context.SetActiveScene(std::move(loaded.scene));
    }
    // Gives null both for an unknown path and for an object without a counter, so callers check
    // the result before using it.
    MultipleRemaining* Counter(const char* path) {
        auto* object = scene->Find(path);
        return object ? object->GetComponent<MultipleRemaining>() : nullptr;
    }
    // Calls a counter operation the way a button binding does, through the type registry.
    void Call(MultipleRemaining* counter, const char* method, int argument) {
        const auto* type = context.Types().TypeOf(*counter);
        // A failed ASSERT leaves only this function: the calling test is marked as failed but
        // carries on.
        ASSERT_NE(type, nullptr);
        const auto* info = type->FindMethod(method);
        ASSERT_NE(info, nullptr) << method;
        Engine::MethodArg arg;
        arg.intValue = argument;
        // selfOf turns the typed pointer into the form that the registered call expects.
        info->call(type->selfOf(counter), arg);
    }
};

TEST(CounterSceneFile, CountersMoveBetweenTheTwoContainersInOrder) {
    LoadedCounters f;
    auto* inventory = f.scene->Find("Inventory");
    auto* unused = f.scene->Find("Unused");
    auto* stick = f.Counter("Unused/Stick");
    auto* bottle = f.Counter("Unused/Water bottle");
    auto* knife = f.Counter("Unused/Knife");
    ASSERT_TRUE(stick && bottle && knife);
    using Names = std::vector<std::string>;

    // The bottle is given 5 but holds 3 afterwards, as the assertion below shows: an increase
    // stops at the counter's maximum.
    f.Call(bottle, "IncreaseRemainingCountBy", 5);
    // The one-step methods get a 0 that has no effect on the result; the knife still gains one.
    f.Call(knife, "IncreaseRemainingCountByOne", 0);
    f.Call(stick, "IncreaseRemainingCountBy", 12);
    // Children stand in the order in which they arrived, bottle, knife, stick, and not in the
    // order of the scene file.
    EXPECT_EQ(ChildNames(inventory), (Names{"Water bottle", "Knife", "Stick"}));
    EXPECT_TRUE(ChildNames(unused).empty());
    EXPECT_EQ(bottle->GetRemainingCount(), 3);
    EXPECT_EQ(bottle->GetWeight(), 4);

    // The knife drops from 1 to 0 and goes back to Unused. The bottle drops from 3 to 1, is not
    // used up and keeps its place ahead of the stick.
    f.Call(knife, "ReduceRemainingCountByOne", 0);
    f.Call(bottle, "ReduceRemainingCountBy", 2);
    EXPECT_EQ(ChildNames(inventory), (Names{"Water bottle", "Stick"}));
    EXPECT_EQ(ChildNames(unused), (Names{"Knife"}));

    // The bottle's last unit goes, so it leaves the inventory. The returning knife is appended
    // behind the stick instead of getting its old place back.
    f.Call(bottle, "ReduceRemainingCountByOne", 0);
    f.Call(knife, "IncreaseRemainingCountByOne", 0);
    EXPECT_EQ(ChildNames(inventory), (Names{"Stick", "Knife"}));
    EXPECT_EQ(ChildNames(unused), (Names{"Water bottle"}));
    // The bottle announced the move of each of its three changes, also when it stayed put.
    EXPECT_EQ(f.events.Count("InventoryChanged"), 3);
    EXPECT_EQ(stick->GetItemName(), "木棍");
    EXPECT_EQ(bottle->GetItemDescription(), "一个水瓶");
    EXPECT_EQ(bottle->GetUniqueId(), "Water_bottle");
    EXPECT_EQ(f.context.Logger().Count(Engine::LogLevel::Error), 0);
    EXPECT_EQ(f.context.Logger().Count(Engine::LogLevel::Warning), 0);
}

TEST(CounterSceneFile, TheSavedSetAndTheClockAreWired) {
    LoadedCounters f;
    auto* saved = f.scene->Find("Systems")->GetComponent<TarnwickGame::SaveDataArray>();
    ASSERT_NE(saved, nullptr);
    std::vector<std::string> listed;
    for (auto* counter : saved->GetMultipleRemainingList()) {
        listed.push_back(counter->GetUniqueId());
    }
    // The saved set is compared by unique id and in slot order. It also holds Daylight, which
    // lives under Stats and not in the two gear containers.
    EXPECT_EQ(listed, (std::vector<std::string>{"Stick", "Water_bottle", "Knife", "Daylight"}));

    auto* clock = f.scene->Find("Systems")->GetComponent<TarnwickGame::GameTimeTicks>();
    ASSERT_NE(clock, nullptr);
    EXPECT_FALSE(clock->IsPaused());
    EXPECT_TRUE(clock->IsDay());
    clock->increaseFastForwardMinutes(60);
    f.context.Frame(0);
    f.context.Frame(0.5);
    f.context.Frame(1.0);
    // The whole sequence is compared, so an extra, missing or reordered event fails the test:
    // night has to begin between the two minute events, and the hour has to come last.
    EXPECT_EQ(f.events.Names(), (std::vector<std::string>{"GameTimeMinutesPassed", "NightBegins",
                                                          "GameTimeMinutesPassed", "HourPassed"}));
    EXPECT_EQ(f.Counter("Stats/Daylight")->GetRemainingCount(), 670);
    EXPECT_TRUE(clock->IsNight());
}

}  // namespace
