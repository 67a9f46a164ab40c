/*
 * Sets traps through PlaceTrap and checks the materials, the minutes, the notices and what comes
 * back on collecting. TrapScene supplies the pack, a counter of standing traps per kind and the
 * clock. A ready-made snare or trigger from the pack is used ahead of raw materials and takes less
 * time. Snares set from the pack are also tallied under "Systems/Traps/Snares From The Pack",
 * which lets collecting return them as snares and the others as rope, so that tally must fall
 * whenever those snares go.
 */
#include "wildlife/PlaceTrap.h"

#include <gtest/gtest.h>

#include "wildlife/CollectTraps.h"
#include "wildlife/TrapSceneKit.h"

namespace {

using TrapTest::TrapScene;

// The counter of standing traps and the PlaceTrap component sit on the same object, so the one
// leads to the other.
TarnwickGame::PlaceTrap* Placing(TrapScene& t, const std::string& kind) {
    return t.Placed(kind)->Object().GetComponent<TarnwickGame::PlaceTrap>();
}

TEST(PlaceTrap, SettingUsesTheMaterialsStandsTheTrapAndStartsAPause) {
    TrapScene t;
    // Cleared first so that the six or more hours found below can only come from setting the trap.
    t.Set("Gear/Stats/Trap Hours", 0);
    Placing(t, "Deadfalls")->SetTrap();
    EXPECT_EQ(t.Placed("Deadfalls")->GetRemainingCount(), 1);
    EXPECT_TRUE(t.InUse("Deadfalls")) << "collecting sees it";
    // A deadfall takes 2 firewood and 1 bait, which brings the starting 6 and 3 down to 4 and 2.
    EXPECT_EQ(t.Item("Firewood"), 4);
    EXPECT_EQ(t.Item("Bait"), 2);
    EXPECT_EQ(t.recorder.Count("CraftedTrap"), 1);
    EXPECT_GE(t.TrapHours(), 6) << "fresh scent keeps the animals off for a while";
    EXPECT_TRUE(t.ActionShown());
    EXPECT_EQ(t.MinutesSpent(), 45);
}

// A trap that cannot be set says what it needs and what is held, and spends nothing.
TEST(PlaceTrap, RefusalsChangeNothing) {
    struct Case {
        const char* name;
        int firewood;
        int bait;
        int placed;
        const char* notice;
    };
    // The first two rows lack one material each, and the notice still lists both, needed and held.
    // The third has plenty of both but three deadfalls already stand, so it gets the message about
    // space.
    for (Case c :
         {Case{"no bait", 6, 0, 0, "我需要 2 木柴, 1 鱼饵. 我目前有 6 木柴, 0 鱼饵"},
          Case{"one piece of wood", 1, 3, 0, "我需要 2 木柴, 1 鱼饵. 我目前有 1 木柴, 3 鱼饵"},
          Case{"three standing", 6, 3, 3, "这里放不下更多这种陷阱了。"}}) {
        TrapScene t;
        t.Set("Gear/Items/Firewood", c.firewood);
        t.Set("Gear/Items/Bait", c.bait);
        t.Placed("Deadfalls")->SetRemainingCountTo(c.placed);
        Placing(t, "Deadfalls")->SetTrap();
        EXPECT_TRUE(t.NoticeShown()) << c.name;
        EXPECT_EQ(t.Notice(), c.notice) << c.name;
        EXPECT_EQ(t.Item("Firewood"), c.firewood) << c.name;
        EXPECT_EQ(t.Item("Bait"), c.bait) << c.name;
        EXPECT_EQ(t.Placed("Deadfalls")->GetRemainingCount(), c.placed) << c.name;
        EXPECT_EQ(t.MinutesSpent(), 0) << c.name;
        EXPECT_EQ(t.recorder.Count("CraftedTrap"), 0) << c.name;
    }
}

void Collect(TrapScene& t) {
    t.s.Get<TarnwickGame::CollectTraps>("Systems/Traps")->CollectAllPlacedTraps();
}

// A snare made beforehand is set before a rope is tied, quicker, and comes down as the snare it
// was; the snares tied from rope come down as rope.
TEST(PlaceTrap, ASnareFromThePackGoesFirstAndComesDownAsASnare) {
    struct Case {
        const char* name;
        int snares;
        int rope;
        int sets;
        int snaresLeft;
        int ropeLeft;
        int minutes;
    };
    // A pack snare takes 10 minutes and a rope one 30. In the second row one snare and then two
    // ropes make 10 + 30 + 30 = 70 minutes and leave 1 rope of 3; collecting then returns 1 snare
    // and 2 ropes, back to where it began.
    for (Case c : {Case{"from the pack only", 2, 3, 2, 0, 3, 20},
                   Case{"the pack runs out, then rope", 1, 3, 3, 0, 1, 70},
                   Case{"rope only", 0, 2, 1, 0, 1, 30}}) {
        TrapScene t;
        t.Set("Gear/Items/Snare", c.snares);
        t.Set("Gear/Items/Rope", c.rope);
        for (int i = 0; i < c.sets; ++i) {
            Placing(t, "Snares")->SetTrap();
        }
        EXPECT_EQ(t.Placed("Snares")->GetRemainingCount(), c.sets) << c.name;
        EXPECT_EQ(t.Item("Snare"), c.snaresLeft) << c.name;
        EXPECT_EQ(t.Item("Rope"), c.ropeLeft) << c.name;
        EXPECT_EQ(t.MinutesSpent(), c.minutes) << c.name;
        EXPECT_EQ(t.recorder.Count("CraftedTrap"), c.sets) << c.name;
        t.CloseScreens();
        Collect(t);
        EXPECT_EQ(t.Item("Snare"), c.snares) << c.name << ": each snare back into the pack";
        EXPECT_EQ(t.Item("Rope"), c.rope) << c.name << ": each rope back as rope";
        // Collecting must also bring the tally of pack snares back to 0, ready for the next round
        // of sets.
        EXPECT_EQ(t.Count("Systems/Traps/Snares From The Pack"), 0) << c.name;
    }
}

// A carried deadfall trigger spares the wood but still wants its bait: without one it waits, and
// the wood is not used in its place.
TEST(PlaceTrap, ACarriedTriggerStillTakesItsBait) {
    struct Case {
        const char* name;
        int triggers;
        int firewood;
        int bait;
        bool set;
        int triggersLeft;
        int firewoodLeft;
        int minutes;
    };
    // With a trigger the set takes 10 minutes and leaves all 6 firewood; without one it takes 45
    // and uses 2. The middle row fails on bait alone and keeps its trigger.
    for (Case c : {Case{"trigger and bait", 1, 6, 3, true, 0, 6, 10},
                   Case{"trigger, no bait", 1, 6, 0, false, 1, 6, 0},
                   Case{"no trigger", 0, 6, 3, true, 0, 4, 45}}) {
        TrapScene t;
        t.Set("Gear/Items/Deadfall Trigger", c.triggers);
        t.Set("Gear/Items/Firewood", c.firewood);
        t.Set("Gear/Items/Bait", c.bait);
        Placing(t, "Deadfalls")->SetTrap();
        EXPECT_EQ(t.Placed("Deadfalls")->GetRemainingCount(), c.set ? 1 : 0) << c.name;
        EXPECT_EQ(t.Item("Deadfall Trigger"), c.triggersLeft) << c.name;
        EXPECT_EQ(t.Item("Firewood"), c.firewoodLeft) << c.name;
        // A successful set costs one bait whichever way it was made.
        EXPECT_EQ(t.Item("Bait"), c.set ? c.bait - 1 : c.bait) << c.name;
        EXPECT_EQ(t.MinutesSpent(), c.minutes) << c.name;
        EXPECT_EQ(t.NoticeShown(), !c.set) << c.name;
    }
}

TEST(PlaceTrap, TheResultSaysWhichWayTheSnareWasSet) {
    TrapScene t;
    // With a single snare in the pack, the first set uses it and the second has to fall back on
    // rope, which gives the two different results.
    t.Set("Gear/Items/Snare", 1);
    Placing(t, "Snares")->SetTrap();
    EXPECT_EQ(t.Result(), "带来的套索下好了。");
    t.CloseScreens();
    Placing(t, "Snares")->SetTrap();
    EXPECT_EQ(t.Result(), "绳套下好了。");
}

// Snares from the pack that are lost (left behind, or wrecked) are forgotten with them: a rope
// snare set later must not come down as a snare.
TEST(PlaceTrap, LostSnaresFromThePackAreForgotten) {
    for (const char* loss : {"walked away", "wrecked"}) {
        TrapScene t;
        t.Set("Gear/Items/Snare", 1);
        t.Set("Gear/Items/Rope", 1);
        Placing(t, "Snares")->SetTrap();
        t.CloseScreens();
        // Wrapped in std::string because comparing two char pointers would compare addresses, not
        // text.
        if (std::string(loss) == "walked away") {
            t.s.ctx.Bus().Raise("StartedWalking");
        } else {
            // Failure odds of 100 in the late game make Collect certain to lose the snare. The
            // later LateGame(10) matters because the odds stay at 100, and the last Collect must
            // be able to bring the rope back.
            t.LateGame(30);
            t.s.Get<TarnwickGame::AIDirector>("Systems/AIDirector")
                ->oddsOfFailingToDismantleTrapsDuringLateGame = 100;
            Collect(t);
            t.LateGame(10);
        }
        EXPECT_EQ(t.Placed("Snares")->GetRemainingCount(), 0) << loss;
        EXPECT_EQ(t.Count("Systems/Traps/Snares From The Pack"), 0) << loss;
        // The pack is empty by now, so this set uses the one rope. Had the tally stayed at 1, the
        // trap would come down as a snare, and the counts below would read 0 rope and 1 snare.
        Placing(t, "Snares")->SetTrap();
        t.CloseScreens();
        Collect(t);
        EXPECT_EQ(t.Item("Rope"), 1) << loss;
        EXPECT_EQ(t.Item("Snare"), 0) << loss;
    }
}

}  // namespace
