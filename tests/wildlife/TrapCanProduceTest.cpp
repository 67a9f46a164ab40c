#include "wildlife/TrapCanProduce.h"

#include <gtest/gtest.h>

#include "wildlife/TrapSceneKit.h"

namespace {

using TrapTest::TrapScene;

// Each hour a catch happens when a draw of 0..99 is at most the odds times the traps standing:
// with odds 5, one snare catches 6 hours in 100 and three catch 16 in 100. The pause is kept at
// 0 and the animals plentiful, so only the odds decide.
TEST(TrapCanProduce, CatchOddsGrowWithTheTrapsStanding) {
    struct Case {
        int traps;
        double rate;
    };
    for (Case c : {Case{1, 0.06}, Case{3, 0.16}, Case{0, 0.0}}) {
        TrapScene t(11);
        t.Placed("Snares")->SetRemainingCountTo(c.traps);
        const int hours = 4000;
        int catches = 0;
        for (int h = 0; h < hours; ++h) {
            t.Set("Gear/Stats/Trap Hours", 0);
            t.Set("Systems/Traps/Animals/Rabbits", 5);
            t.Set("Systems/Traps/Caught/Rabbit", 0);
            t.Hours(1);
            catches += t.Caught("Rabbit");
        }
        EXPECT_NEAR(static_cast<double>(catches) / hours, c.rate, 0.015) << c.traps << " traps";
    }
}

TEST(TrapCanProduce, ACatchTakesAnAnimalAlertsAndStartsThePauseForEveryKind) {
    TrapScene t;
    t.Placed("Snares")->SetRemainingCountTo(3);
    t.Placed("Deadfalls")->SetRemainingCountTo(3);
    t.Set("Gear/Stats/Trap Hours", 0);
    int hours = 0;
    while (t.recorder.Count("TrapWasTriggered") == 0 && hours < 500) {
        t.Hours(1);
        ++hours;
    }
    ASSERT_EQ(t.recorder.Count("TrapWasTriggered"), 1);
    // One kind caught; the pause drawn at once keeps the other from catching in the same hour.
    EXPECT_EQ(t.Caught("Rabbit") + t.Caught("Squirrel"), 1);
    EXPECT_EQ(t.Count("Systems/Traps/Animals/Rabbits") + t.Count("Systems/Traps/Animals/Squirrels"),
              9);
    EXPECT_GE(t.TrapHours(), 6) << "the director drew a new pause";
    EXPECT_TRUE(t.s.Shown("Overlays/SmallNotification/Box"));
    EXPECT_EQ(t.s.Label("Overlays/SmallNotification/Box/Text"), "陷阱已触发");
    EXPECT_EQ(t.platform->Vibrations(), 1);

    // Nothing more is caught until the pause has run out, each hour taking one off it.
    const int pause = t.TrapHours();
    t.recorder.Clear();
    t.Hours(pause - 1);
    EXPECT_EQ(t.recorder.Count("TrapWasTriggered"), 0);
    EXPECT_EQ(t.TrapHours(), 1);
}

TEST(TrapCanProduce, NoAnimalsLeftMeansNoCatchHoweverManyTraps) {
    TrapScene t;
    t.Placed("Snares")->SetRemainingCountTo(3);
    t.Set("Systems/Traps/Animals/Rabbits", 0);
    for (int h = 0; h < 300; ++h) {
        t.Set("Gear/Stats/Trap Hours", 0);
        t.Hours(1);
    }
    EXPECT_EQ(t.Caught("Rabbit"), 0);
    EXPECT_EQ(t.recorder.Count("TrapWasTriggered"), 0);
}

TEST(TrapCanProduce, WalkingAwayLeavesTheTrapsAndWhatTheyHold) {
    TrapScene t;
    t.Placed("Snares")->SetRemainingCountTo(3);
    t.Placed("Deadfalls")->SetRemainingCountTo(1);
    t.Set("Systems/Traps/Caught/Rabbit", 1);
    ASSERT_TRUE(t.InUse("Snares"));
    t.s.ctx.Bus().Raise("StartedWalking");
    EXPECT_EQ(t.Placed("Snares")->GetRemainingCount(), 0);
    EXPECT_EQ(t.Placed("Deadfalls")->GetRemainingCount(), 0);
    EXPECT_FALSE(t.InUse("Snares"));
    EXPECT_FALSE(t.InUse("Deadfalls"));
    EXPECT_EQ(t.Caught("Rabbit"), 0);
    EXPECT_EQ(t.Item("Rope"), 3) << "nothing comes back";
}

}  // namespace
