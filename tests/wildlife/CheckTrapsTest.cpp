/*
 * Checks that looking into placed traps moves the catch into the pack as carcasses, zeroes what
 * was caught and leaves the traps standing. A check takes 20 minutes even if it finds nothing;
 * with no trap placed it is refused and takes no time.
 */
#include "wildlife/CheckTraps.h"

#include <gtest/gtest.h>

#include "wildlife/TrapSceneKit.h"

namespace {

using TrapTest::TrapScene;

TarnwickGame::CheckTraps* Checking(TrapScene& t) {
    return t.s.Get<TarnwickGame::CheckTraps>("Systems/Traps");
}

TEST(CheckTraps, WhatTheTrapsHoldGoesIntoThePackAndTheTrapsStay) {
    TrapScene t;
    t.Placed("Snares")->SetRemainingCountTo(2);
    t.Set("Systems/Traps/Caught/Rabbit", 2);
    t.Set("Systems/Traps/Caught/Squirrel", 1);
    Checking(t)->CheckPlacedTraps();
    EXPECT_EQ(t.Item("Rabbit Carcass"), 2);
    EXPECT_EQ(t.Item("Squirrel Carcass"), 1);
    EXPECT_EQ(t.Caught("Rabbit"), 0);
    EXPECT_EQ(t.Placed("Snares")->GetRemainingCount(), 2);
    EXPECT_EQ(t.Result(), "陷阱抓到了东西！我取出了: 野兔的尸体 x2, 松鼠的尸体 x1");
    EXPECT_EQ(t.MinutesSpent(), 20);
}

TEST(CheckTraps, EmptyTrapsOrNoneAtAll) {
    TrapScene t;
    Checking(t)->CheckPlacedTraps();
    EXPECT_TRUE(t.FailShown());
    EXPECT_EQ(t.FailText(), "这里没有设下陷阱。");
    EXPECT_EQ(t.MinutesSpent(), 0);
    t.CloseScreens();

    // A single placed snare is enough to turn the refusal into a real check.
    t.Placed("Snares")->SetRemainingCountTo(1);
    Checking(t)->CheckPlacedTraps();
    EXPECT_EQ(t.Result(), "陷阱里什么也没有。");
    EXPECT_EQ(t.MinutesSpent(), 20);
}

}  // namespace
