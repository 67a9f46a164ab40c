#include "wildlife/PlaceTrap.h"

#include <gtest/gtest.h>

#include "wildlife/TrapSceneKit.h"

namespace {

using TrapTest::TrapScene;

TarnwickGame::PlaceTrap* Placing(TrapScene& t, const std::string& kind) {
    return t.Placed(kind)->Object().GetComponent<TarnwickGame::PlaceTrap>();
}

TEST(PlaceTrap, SettingUsesTheMaterialsStandsTheTrapAndStartsAPause) {
    TrapScene t;
    t.Set("Gear/Stats/Trap Hours", 0);
    Placing(t, "Deadfalls")->SetTrap();
    EXPECT_EQ(t.Placed("Deadfalls")->GetRemainingCount(), 1);
    EXPECT_TRUE(t.InUse("Deadfalls")) << "collecting sees it";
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

}  // namespace
