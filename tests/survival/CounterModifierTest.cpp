// The plain members of the counter modifier family: one event, one fixed change of the counter on
// their own scene object. Members with a rule of their own have their own test files.
#include "survival/CounterModifier.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "support/EventRecorder.h"
#include "survival/DropOnDrinkingSpoiledWater.h"
#include "survival/DropOnFastTravel.h"
#include "survival/DropOnHeavyWork.h"
#include "survival/DropOnHourPassed.h"
#include "survival/IncreaseOnEvent.h"
#include "survival/IncreaseOnHeavyWork.h"
#include "survival/IncreaseOnKill.h"
#include "survival/IncreaseOnNewDay.h"
#include "survival/IncreasePerHour.h"
#include "survival/ModifyOnDrinkingCleanWater.h"
#include "survival/RemoveOnEvent.h"
#include "survival/RemoveRemainingOnTravelByValue.h"
#include "survival/RemoveRemainingWhenRainCatcherBreaks.h"
#include "survival/SurvivalTestKit.h"

namespace {

using namespace TarnwickGame;
using SurvivalTest::MakeCounter;
using SurvivalTest::On;

// One row of the table. Because the members are of different types, a row holds a function that
// attaches its member instead of the member itself, and so one test body serves them all. An empty
// argument means the event is raised without one.
struct Case {
    const char* name;
    std::function<void(MultipleRemaining*)> attach;
    const char* event;
    std::optional<int> argument;
    int start;
    int expected;
};

// Builds the attach function for a row. The table is made before any scene exists, so nothing is
// attached here; the returned function adds a T to the counter it is given later. `configure` is
// captured by value because it must outlive this call.
template <class T>
std::function<void(MultipleRemaining*)> Attach(std::function<void(T&)> configure = {}) {
    return [configure](MultipleRemaining* counter) {
        T* member = On<T>(counter);
        // Calling an empty std::function throws, and a row that keeps the member's defaults passes
        // none.
        if (configure) {
            configure(*member);
        }
    };
}

class PlainMember : public ::testing::TestWithParam<Case> {};

TEST_P(PlainMember, ChangesItsCounterOnItsEvent) {
    const Case& c = GetParam();
    TestSupport::TestScene scene;
    // The maximum of 500 is what the hourly rows run into, and it leaves the other rows room to
    // rise.
    auto* counter = MakeCounter(scene, "Stat", {.count = c.start, .max = 500});
    // The member is attached and configured before Start(), so its settings, event names included,
    // are in place when it is first enabled.
    c.attach(counter);
    scene.Start();
    // Stops here if the member reported a missing counter or event name, since the count below
    // would then fail for a less obvious reason.
    ASSERT_TRUE(scene.Errors().empty());

    if (c.argument) {
        scene.Bus().Raise(c.event, *c.argument);
    } else {
        scene.Bus().Raise(c.event);
    }
    EXPECT_EQ(counter->GetRemainingCount(), c.expected);
}

// Rows without a configure function pin down the defaults: spoiled water takes 30 (100 to 70),
// fast travel takes 200 (450 to 250) and heavy work takes 1. The limits have rows too: 499 rises
// to 500, 500 stays, and 150 - 200 stops at 0. Clean water adds the amount carried by the event,
// 100 + 25 = 125. The DefaultName rows fix the event names used when none is set.
INSTANTIATE_TEST_SUITE_P(
    Table, PlainMember,
    ::testing::Values(
        Case{"IncreaseOnHeavyWork",
             Attach<IncreaseOnHeavyWork>([](auto& m) { m.increaseRemainingBy = 3; }),
             "CompletedHeavyWork",
             {},
             4,
             7},
        Case{"IncreaseOnNewDay",
             Attach<IncreaseOnNewDay>([](auto& m) { m.increaseBy = 2; }),
             "DayBegins",
             {},
             4,
             6},
        Case{"IncreasePerHour", Attach<IncreasePerHour>(), "HourPassed", {}, 499, 500},
        Case{"IncreasePerHourAtTheMaximum", Attach<IncreasePerHour>(), "HourPassed", {}, 500, 500},
        Case{"DropOnDrinkingSpoiledWater",
             Attach<DropOnDrinkingSpoiledWater>(),
             "DrinkingSpoiledWater",
             {},
             100,
             70},
        Case{"DropOnFastTravel", Attach<DropOnFastTravel>(), "CompletedFastTravel", {}, 450, 250},
        Case{"DropOnFastTravelFloorsAtZero",
             Attach<DropOnFastTravel>(),
             "CompletedFastTravel",
             {},
             150,
             0},
        Case{"DropOnHeavyWork", Attach<DropOnHeavyWork>(), "CompletedHeavyWork", {}, 5, 4},
        Case{"DropOnHourPassed",
             Attach<DropOnHourPassed>([](auto& m) { m.reduceRemainingBy = 4; }),
             "HourPassed",
             {},
             10,
             6},
        Case{"RemoveRemainingOnTravelByValue",
             Attach<RemoveRemainingOnTravelByValue>([](auto& m) { m.removeBy = 3; }),
             "TraveledToNextLocation",
             {},
             10,
             7},
        Case{"RemoveRemainingWhenRainCatcherBreaks",
             Attach<RemoveRemainingWhenRainCatcherBreaks>(),
             "RaincatcherBreaks",
             {},
             42,
             0},
        Case{"ModifyOnDrinkingCleanWater", Attach<ModifyOnDrinkingCleanWater>(),
             "ConsumedSomethingThatReducesThirst", 25, 100, 125},
        Case{"IncreaseOnEventDefaultName", Attach<IncreaseOnEvent>(), "DidForageAction", {}, 1, 2},
        Case{"IncreaseOnKillDefaultName", Attach<IncreaseOnKill>(), "killedsomething", {}, 1, 2},
        Case{"RemoveOnEventDefaultName", Attach<RemoveOnEvent>(), "EventThatDestroys", {}, 1, 0},
        Case{"IncreaseOnEventDesignTimeName",
             Attach<IncreaseOnEvent>([](auto& m) { m.eventToListen = "FoundBerries"; }),
             "FoundBerries",
             {},
             1,
             2}),
    [](const auto& info) { return std::string(info.param.name); });

// The default removeBy of 0 leaves the count, and a counter that did not fall from above raises
// no last-one event.
TEST(RemoveRemainingOnTravelByValue, DefaultRemovesNothingAndRaisesNothing) {
    TestSupport::TestScene scene;
    auto* counter = MakeCounter(scene, "Stock", {.count = 0});
    // Both the flag and the event name are set, so the counter is ready to announce its last use
    // and silence cannot come from a missing setting.
    counter->notifyAfterUsesLastOne = true;
    counter->notifyAfterUsesLastOneEvent = "StockGone";
    // removeBy is left at its default, which is the case under test.
    On<RemoveRemainingOnTravelByValue>(counter);
    scene.Start();
    // The recorder is connected after Start(), so it counts just what the travel event causes.
    TestSupport::EventRecorder recorder(scene.Bus());
    recorder.Record("StockGone");

    scene.Bus().Raise("TraveledToNextLocation");
    EXPECT_EQ(counter->GetRemainingCount(), 0);
    EXPECT_EQ(recorder.Count("StockGone"), 0);
}

// A generic member keeps listening to the name it read when enabled; renaming the setting takes
// effect at the next enabling, and disabling stops the old name rather than failing on the new.
TEST(NamedEventMember, ListensToTheNameReadWhenEnabled) {
    TestSupport::TestScene scene;
    auto* counter = MakeCounter(scene, "Kills", {.count = 0});
    auto* member = On<IncreaseOnKill>(counter);
    // Set before Start(), because the member reads the name when it is enabled.
    member->gameEventToListen = "KilledRabbit";
    scene.Start();

    // The rename happens while the member is enabled, so the old event must still count: 0 becomes
    // 1.
    member->gameEventToListen = "KilledBoar";
    scene.Bus().Raise("KilledRabbit");
    EXPECT_EQ(counter->GetRemainingCount(), 1);

    // By now the setting holds the new name while the listener is registered under the old one.
    // The member has to remember which name it registered; removing by the current setting would
    // leave the old listener behind.
    member->SetEnabled(false);
    EXPECT_FALSE(scene.Bus().HasListeners("KilledRabbit"));
    member->SetEnabled(true);
    // Enabling read the new name, so this event takes the count from 1 to 2.
    scene.Bus().Raise("KilledBoar");
    EXPECT_EQ(counter->GetRemainingCount(), 2);
    EXPECT_TRUE(scene.Errors().empty());
}

TEST(NamedEventMember, EmptyNameIsReportedAndNothingListens) {
    TestSupport::TestScene scene;
    auto* counter = MakeCounter(scene, "Tally", {.count = 0});
    // Replaces the default name with an empty one before the member is enabled for the first time.
    On<RemoveOnEvent>(counter)->RemoveWhenEventOccurs = "";
    scene.Start();
    // The message gives the scene object and then the setting, so whoever edits the scene can find
    // the place.
    EXPECT_EQ(scene.Errors(), (std::vector<std::string>{"Tally is missing RemoveWhenEventOccurs"}));
    EXPECT_FALSE(scene.Bus().HasListeners(""));
}

TEST(CounterModifier, MemberWithoutACounterReportsItAndIgnoresItsEvent) {
    TestSupport::TestScene scene;
    // The object is created bare, with no counter beside the member, which is where the member
    // looks for one.
    scene.Add<DropOnHourPassed>("Loose");
    scene.Start();
    EXPECT_EQ(scene.Errors(), (std::vector<std::string>{"Loose is missing MultipleRemaining"}));
    // The member must be inert after its report: raising its event must not lead to a call on the
    // missing counter.
    EXPECT_NO_THROW(scene.Bus().Raise("HourPassed"));
}

// A member hidden with its container stops listening; shown again, it answers each event once.
TEST(CounterModifier, DisabledAndEnabledAgainAnswersEachEventOnce) {
    TestSupport::TestScene scene;
    // The path makes Water a child of Shown, so the member can be disabled through its parent
    // without being touched itself.
    auto* counter = MakeCounter(scene, "Shown/Water", {.count = 50});
    On<DropOnHourPassed>(counter);
    scene.Start();

    scene.Object("Shown")->SetActive(false);
    EXPECT_FALSE(scene.Bus().HasListeners("HourPassed"));
    // One hour takes the default of 1, from 50 to 49; a second listener left over from the first
    // enabling would make it 48.
    scene.Object("Shown")->SetActive(true);
    scene.Bus().Raise("HourPassed");
    EXPECT_EQ(counter->GetRemainingCount(), 49);
}

}  // namespace
