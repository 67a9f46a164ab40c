/*
 * Takes down all placed traps at once and checks what comes back: materials by kind of trap, any
 * waiting catch as carcasses, and the time spent. Late in the game, above the easiest level, a
 * draw may find the traps wrecked instead, which clears them and returns nothing. Tests that
 * involve this draw set its odds to 100.
 */
#include "wildlife/CollectTraps.h"

#include <gtest/gtest.h>

#include "wildlife/TrapSceneKit.h"

namespace {

using TrapTest::TrapScene;

TEST(CollectTraps, EachTrapGivesBackItsMaterialsAndTakesAnHour) {
    TrapScene t;
    t.Placed("Snares")->SetRemainingCountTo(3);
    t.Placed("Deadfalls")->SetRemainingCountTo(1);
    // Emptied first, so the counts below are what the traps gave back and nothing else.
    t.Set("Gear/Items/Rope", 0);
    t.Set("Gear/Items/Firewood", 0);
    t.s.Get<TarnwickGame::CollectTraps>("Systems/Traps")->CollectAllPlacedTraps();
    EXPECT_EQ(t.Item("Rope"), 3) << "three snares, a rope each";
    EXPECT_EQ(t.Item("Firewood"), 2) << "one deadfall, two pieces of wood";
    EXPECT_EQ(t.Item("Bait"), 3) << "the bait stays with the animals";
    EXPECT_FALSE(t.InUse("Snares"));
    EXPECT_FALSE(t.InUse("Deadfalls"));
    EXPECT_EQ(t.Title(), "拆卸存水弯");
    EXPECT_EQ(t.Result(), "捣毁了我所有的陷阱，拿走了我所有的资源。没有任何诱饵。");
    // The hour covers the whole call: four traps came down here for 60 minutes in all.
    EXPECT_EQ(t.MinutesSpent(), 60);
}

TEST(CollectTraps, TheCatchWaitingInATrapComesHomeWithIt) {
    TrapScene t;
    t.Placed("Snares")->SetRemainingCountTo(1);
    t.Set("Systems/Traps/Caught/Rabbit", 1);
    t.s.Get<TarnwickGame::CollectTraps>("Systems/Traps")->CollectAllPlacedTraps();
    EXPECT_EQ(t.Item("Rabbit Carcass"), 1);
    EXPECT_EQ(t.Caught("Rabbit"), 0);
}

// The refusals spend no time: nothing to collect, or (late, above the easiest level) the traps
// found wrecked, which gives nothing back and leaves none standing.
TEST(CollectTraps, NothingPlacedOrWreckedTrapsSpendNoTime) {
    struct Case {
        const char* name;
        int placed;
        int level;
        const char* fail;
        int rope;
    };
    // The first case also runs late in the game, above the easiest level and with odds of 100, yet
    // expects the plain refusal: having nothing placed must win over finding the traps wrecked.
    for (Case c : {Case{"nothing placed", 0, 20, "没有可拆卸的陷阱。", 0},
                   Case{"wrecked", 2, 30, "哦，拜托。。。我的陷阱毁了。此处无需拆卸或收集。", 0}}) {
        TrapScene t;
        t.Set("Gear/Items/Rope", 0);
        t.Placed("Snares")->SetRemainingCountTo(c.placed);
        t.LateGame(c.level);
        t.s.Get<TarnwickGame::AIDirector>("Systems/AIDirector")
            ->oddsOfFailingToDismantleTrapsDuringLateGame = 100;
        t.s.Get<TarnwickGame::CollectTraps>("Systems/Traps")->CollectAllPlacedTraps();
        EXPECT_TRUE(t.FailShown()) << c.name;
        EXPECT_EQ(t.FailText(), c.fail) << c.name;
        EXPECT_EQ(t.MinutesSpent(), 0) << c.name;
        EXPECT_EQ(t.Item("Rope"), c.rope) << c.name;
        EXPECT_EQ(t.Placed("Snares")->GetRemainingCount(), 0) << c.name;
        EXPECT_EQ(t.recorder.Count("CollectTrap"), 0) << c.name;
    }
}

TEST(CollectTraps, TheEasiestLevelNeverFindsItsTrapsWrecked) {
    TrapScene t;
    t.LateGame(10);
    // These odds wreck the traps at level 30, so both ropes coming back shows that the level
    // prevents it.
    t.s.Get<TarnwickGame::AIDirector>("Systems/AIDirector")
        ->oddsOfFailingToDismantleTrapsDuringLateGame = 100;
    t.Placed("Snares")->SetRemainingCountTo(2);
    t.Set("Gear/Items/Rope", 0);
    t.s.Get<TarnwickGame::CollectTraps>("Systems/Traps")->CollectAllPlacedTraps();
    EXPECT_EQ(t.recorder.Count("TrapBreaks"), 0);
    EXPECT_EQ(t.Item("Rope"), 2);
}

}  // namespace
