/*
 * Checks how survivor condition reacts to passing minutes, new days, rest, sleep, recovery and
 * spoiled food or water. The fixture ties the modifier to counters for condition, venom and
 * energy, and the table raises one event per fresh scene and compares the resulting condition. A
 * last test keeps one scene through disabling, enabling and a chain of events, where each result
 * is the start of the next.
 */
#include "survival/ConditionModifier.h"

#include <gtest/gtest.h>

#include <optional>

#include "survival/SurvivalTestKit.h"

namespace {

using namespace TarnwickGame;
using SurvivalTest::MakeCounter;

// Condition with low 20 and high 80; energy with low 10 and high 90.
struct ConditionScene {
    ConditionScene(int condition, int venomCount, int energyCount) {
        this->condition = MakeCounter(scene, "Condition",
                                      {.count = condition, .max = 100, .low = 20, .high = 80});
        venom = MakeCounter(scene, "Venom", {.count = venomCount});
        energy = MakeCounter(scene, "Energy",
                             {.count = energyCount, .max = 1000, .low = 10, .high = 90});
        // The modifier sits on an object of its own, so it works on condition through its
        // reference and not through a counter beside it.
        modifier = scene.Add<ConditionModifier>("Rules");
        modifier->survivorCondition = this->condition;
        modifier->snakebite = venom;
        modifier->energy = energy;
        scene.Start();
    }
    TestSupport::TestScene scene;
    MultipleRemaining* condition = nullptr;
    MultipleRemaining* venom = nullptr;
    MultipleRemaining* energy = nullptr;
    ConditionModifier* modifier = nullptr;
};

// Condition, venom and energy are the starting counts. An event without minutes is raised without
// an argument, which is different from raising it with 0.
struct Case {
    const char* name;
    const char* event;
    std::optional<int> minutes;
    int condition;
    int venom;
    int energy;
    int expected;
};

class ConditionOnEvent : public ::testing::TestWithParam<Case> {};

TEST_P(ConditionOnEvent, ChangesConditionAsTheRuleSays) {
    const Case& c = GetParam();
    ConditionScene s(c.condition, c.venom, c.energy);
    if (c.minutes) {
        s.scene.Bus().Raise(c.event, *c.minutes);
    } else {
        s.scene.Bus().Raise(c.event);
    }
    EXPECT_EQ(s.condition->GetRemainingCount(), c.expected);
}

// Venom costs 1 per minute however high it is: 90 - 60 = 30 with venom 2. Resting gives 8 at low
// condition (20), 6 in the middle and 4 at high (80), and energy of 90 or more adds 2, so 20
// becomes 28 or 30. Sleep gives 4, or 6 when rested, and 98 + 6 stops at the maximum of 100. A new
// day costs 1, or 2 with energy at its low value of 10.
INSTANTIATE_TEST_SUITE_P(
    Table, ConditionOnEvent,
    ::testing::Values(Case{"VenomDrainsPerMinute", "GameTimeMinutesPassed", 1, 50, 1, 50, 49},
                      Case{"VenomDuringAPassingOutStep", "GameTimeMinutesPassed", 60, 90, 2, 50,
                           30},
                      Case{"NoVenomNoDrain", "GameTimeMinutesPassed", 30, 50, 0, 50, 50},
                      Case{"NewDay", "DayBegins", {}, 50, 0, 50, 49},
                      Case{"NewDayExhausted", "DayBegins", {}, 50, 0, 10, 48},
                      Case{"ShortRestWhenLow", "StartedRestingBriefly", {}, 20, 0, 50, 21},
                      Case{"ShortRestWhenNotLow", "StartedRestingBriefly", {}, 21, 0, 50, 21},
                      Case{"RestAtLowWithHighEnergy", "StartedResting", {}, 20, 0, 90, 30},
                      Case{"RestAtLow", "StartedResting", {}, 20, 0, 50, 28},
                      Case{"RestInTheMiddle", "StartedResting", {}, 50, 0, 50, 56},
                      Case{"RestWhenHigh", "StartedResting", {}, 80, 0, 50, 84},
                      Case{"RestWhenHighAndRested", "StartedResting", {}, 80, 0, 95, 86},
                      Case{"Sleep", "StartedSleeping", {}, 50, 0, 50, 54},
                      Case{"SleepRested", "StartedSleeping", {}, 50, 0, 90, 56},
                      Case{"SleepCappedByTheMaximum", "StartedSleeping", {}, 98, 0, 90, 100},
                      Case{"RecoveredFromPassingOut", "RecoveredFromPassingOut", {}, 0, 0, 0, 1},
                      Case{"SpoiledFood", "AteSpoiledFood", {}, 50, 0, 50, 10},
                      Case{"SpoiledWater", "DrinkingSpoiledWater", {}, 50, 0, 50, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Disabling stops all eight listeners, the short rest among them; enabled again, each event gets
// exactly one answer.
TEST(ConditionModifier, DisabledAndEnabledAgainAnswersEachEventOnce) {
    // Condition 20 is exactly the low value, where a short rest still helps; venom of 1 makes the
    // minute event count; energy of 50 is below high, so sleep gives no bonus.
    ConditionScene s(20, 1, 50);
    s.modifier->SetEnabled(false);
    for (const char* name :
         {"GameTimeMinutesPassed", "DayBegins", "StartedRestingBriefly", "StartedResting",
          "StartedSleeping", "RecoveredFromPassingOut", "AteSpoiledFood", "DrinkingSpoiledWater"}) {
        EXPECT_FALSE(s.scene.Bus().HasListeners(name)) << name;
    }
    // The extra off and on would expose a listener that is added at each enabling but not removed:
    // it would answer twice and change the numbers below.
    s.modifier->SetEnabled(true);
    s.modifier->SetEnabled(false);
    s.modifier->SetEnabled(true);

    // The expected values build on each other: 20 + 1 = 21 for the short rest, 21 - 1 = 20 for a
    // minute with venom, 20 + 4 = 24 for sleep.
    s.scene.Bus().Raise("StartedRestingBriefly");
    EXPECT_EQ(s.condition->GetRemainingCount(), 21);
    s.scene.Bus().Raise("GameTimeMinutesPassed", 1);
    EXPECT_EQ(s.condition->GetRemainingCount(), 20);
    s.scene.Bus().Raise("StartedSleeping");
    EXPECT_EQ(s.condition->GetRemainingCount(), 24);
    // Spoiled food takes 40, more than the 24 left, so the count stops at 0.
    s.scene.Bus().Raise("AteSpoiledFood");
    EXPECT_EQ(s.condition->GetRemainingCount(), 0);
    EXPECT_TRUE(s.scene.Errors().empty());
}

}  // namespace
