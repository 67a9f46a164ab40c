// The effects of using items, answered on their use events in the items scene and shown on the
// real action screen or its notification box.
#include "inventory/UseGearHandler.h"

#include <gtest/gtest.h>

#include "actions/GenericActionHandler.h"
#include "engine/Error.h"
#include "inventory/ItemScreenKit.h"
#include "support/TestScene.h"

namespace {

class UseGear : public ::testing::Test, public ItemTest::ItemScene {
protected:
    void Use(const char* event) { s.ctx.Bus().Raise(event); }
    // Relies on the kit recording DoingGenericAction with a number; that number is the minutes an
    // action takes.
    int MinutesSpent() { return recorder.Total("DoingGenericAction"); }
};

// One row of the table: the condition before the use, the two thresholds written onto its counter,
// and the range the gain is drawn from.
struct BandageCase {
    const char* name;
    int condition;
    int low;
    int high;
    int gainFrom;
    int gainTo;  // excluded
};

class Bandages : public UseGear, public ::testing::WithParamInterface<BandageCase> {};

// One draw, from the range the state of condition picks; a condition that is both low and high
// heals like a high one.
TEST_P(Bandages, HealByTheStateOfConditionAndShowTheActionScreen) {
    const BandageCase& c = GetParam();
    auto* condition = s.Counter("Gear/Stats/Condition");
    condition->remainingCount = c.condition;
    condition->lowValue = c.low;
    condition->highValue = c.high;
    // The generator is copied before the use, so the copy yields the same draw the handler is
    // about to make. In the Normal row the gain is 10 to 19, which takes 500 to somewhere from 510
    // to 519.
    Engine::Random copy = s.ctx.Rng();
    const int gain = copy.Range(c.gainFrom, c.gainTo);
    Use("UseBandages");
    EXPECT_EQ(Stat("Condition"), c.condition + gain);
    EXPECT_EQ(Item("绷带"), 1);
    EXPECT_TRUE(ActionScreenShown());
    EXPECT_EQ(ActionResult(), "我用绷带包扎伤口。我现在的状况好多了。");
    EXPECT_TRUE(s.Shown("Overlays/ActionScreen/Action/Panel/Result"));  // no time to wait for
    EXPECT_EQ(MinutesSpent(), 0);
}

// The Low and High rows sit exactly on their thresholds, 200 and 800, so an equal value counts as
// low or high. In the last row 500 is below the low mark of 600 and above the high mark of 400, so
// both hold and the 5 to 9 gain of a high condition applies.
INSTANTIATE_TEST_SUITE_P(Table, Bandages,
                         ::testing::Values(BandageCase{"Normal", 500, 200, 800, 10, 20},
                                           BandageCase{"Low", 200, 200, 800, 20, 30},
                                           BandageCase{"High", 800, 200, 800, 5, 10},
                                           BandageCase{"LowAndHigh", 500, 600, 400, 5, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// Over many uses every gain falls in the range and both ends are reached.
TEST_F(UseGear, BandageGainsCoverTheirWholeRange) {
    s.SetCount("Gear/Items/绷带", 10);
    auto* bandages = s.Counter("Gear/Items/绷带");
    bandages->remainingMax = 1000;
    bool sawLowest = false;
    bool sawHighest = false;
    // Condition and bandages are reset on each pass, so neither a risen condition nor an empty
    // supply changes the range. With ten equally likely gains, the chance that 300 draws miss a
    // given end is 0.9 to the power 300, about 2 in 10^14.
    for (int i = 0; i < 300; ++i) {
        s.SetCount("Gear/Stats/Condition", 500);
        s.SetCount("Gear/Items/绷带", 10);
        Use("UseBandages");
        const int gain = Stat("Condition") - 500;
        ASSERT_GE(gain, 10);
        ASSERT_LE(gain, 19);
        sawLowest = sawLowest || gain == 10;
        sawHighest = sawHighest || gain == 19;
    }
    EXPECT_TRUE(sawLowest);
    EXPECT_TRUE(sawHighest);
}

// At 800 the moss is refused: the count stays at 2 and a notification appears in place of the
// action screen. At 300 one moss is spent and the gain is 1 to 4, as the upper bound 5 is
// excluded.
TEST_F(UseGear, DryMossHelpsALittleButNotAGoodCondition) {
    s.SetCount("Gear/Stats/Condition", 800);
    Use("UseDrymoss");
    EXPECT_EQ(Stat("Condition"), 800);
    EXPECT_EQ(Item("干苔藓"), 2);
    EXPECT_TRUE(NotificationShown());
    EXPECT_EQ(Notification(), "我的状况很好。干苔藓帮不了什么忙。");
    EXPECT_FALSE(ActionScreenShown());

    s.SetCount("Gear/Stats/Condition", 300);
    // Copied after the refused use, so the prediction holds whether or not the refusal drew from
    // the generator.
    Engine::Random copy = s.ctx.Rng();
    const int gain = copy.Range(1, 5);
    Use("UseDrymoss");
    EXPECT_EQ(Stat("Condition"), 300 + gain);
    EXPECT_EQ(Item("干苔藓"), 1);
    EXPECT_EQ(ActionTitle(), "修补伤口");
    EXPECT_EQ(ActionResult(), "我用干苔藓来修补伤口。我现在的状况稍微好一点");
}

TEST_F(UseGear, AHeatPackWarmsTheSurvivorToTheFull) {
    Use("UseHeatPack");
    EXPECT_EQ(Stat("Body Heat"), 1000);
    EXPECT_EQ(Item("暖宝宝"), 0);
    EXPECT_EQ(Notification(), "用过热敷，现在感觉暖和多了。太糟糕了，这种影响不会持续很久。");
    EXPECT_FALSE(ActionScreenShown());
}

// The broken item turns into the mended one; title and result belong to the action screen, and
// refusal is the notification shown when no tape is left.
struct MendCase {
    const char* name;
    const char* event;
    const char* broken;
    const char* mended;
    const char* title;
    const char* result;
    const char* refusal;
};

class DuctTape : public UseGear, public ::testing::WithParamInterface<MendCase> {};

TEST_P(DuctTape, MendsWhatIsBrokenAndWithoutTapeSaysWhy) {
    const MendCase& c = GetParam();
    const int mendedBefore = Item(c.mended);
    Use(c.event);
    EXPECT_EQ(Item("胶带"), 0);
    EXPECT_EQ(Item(c.broken), 0);
    EXPECT_EQ(Item(c.mended), mendedBefore + 1);
    EXPECT_EQ(ActionTitle(), c.title);
    EXPECT_EQ(ActionResult(), c.result);

    // The first mend used up the only tape. Putting a broken item back leaves the missing tape as
    // the one reason for the second use to fail.
    s.SetCount(std::string("Gear/Items/") + c.broken, 1);
    // The screen of the first mend has to be gone before the second use, or the last check would
    // be about the wrong action.
    s.Get<TarnwickGame::GenericActionHandler>("Overlays/ActionScreen")->HideClickMask();
    Use(c.event);
    EXPECT_EQ(Item(c.broken), 1);
    EXPECT_EQ(Item(c.mended), mendedBefore + 1);
    EXPECT_EQ(Notification(), c.refusal);
    EXPECT_FALSE(ActionScreenShown());
}

INSTANTIATE_TEST_SUITE_P(
    Table, DuctTape,
    ::testing::Values(MendCase{"TrashBag", "UseDuctTapeToFixBrokenTrashBag", "破垃圾袋", "垃圾袋",
                               "修复破损的垃圾袋", "这很管用。", "我需要胶带来修复."},
                      MendCase{"Bottle", "UseDuctTapeToFixBrokenBottle", "破瓶子", "空瓶子",
                               "固定破碎的瓶子", "嘿，这真的管用！我用胶带把破塑料瓶固定住了.",
                               "我需要胶带来固定."}),
    [](const auto& info) { return std::string(info.param.name); });

// One tablet and one unsafe bottle become one safe bottle: tablets go from 2 to 1 and safe bottles
// from 2 to 3. Unlike the bandages, this action takes game time, so progress shows first and the
// result is read after 2.6 seconds.
TEST_F(UseGear, TabletsPurifyABottleInHalfAnHour) {
    Use("UseWaterPurificationTablets");
    EXPECT_EQ(Item("净水片"), 1);
    EXPECT_EQ(Item("不安全水瓶"), 0);
    EXPECT_EQ(Item("安全水瓶"), 3);
    EXPECT_EQ(MinutesSpent(), 30);
    EXPECT_EQ(ActionTitle(), "净化污水");
    EXPECT_TRUE(s.Shown("Overlays/ActionScreen/Action/Panel/Progress"));
    s.runner.RunSeconds(2.6);
    EXPECT_EQ(ActionResult(), "这就成功了。我纯化了一瓶水.");
}

TEST_F(UseGear, TabletsWithoutUnsafeWaterChangeNothingAndPassNoTime) {
    s.SetCount("Gear/Items/不安全水瓶", 0);
    Use("UseWaterPurificationTablets");
    EXPECT_EQ(Item("净水片"), 2);
    EXPECT_EQ(Item("安全水瓶"), 2);
    EXPECT_EQ(MinutesSpent(), 0);
    EXPECT_EQ(Notification(), "我没有任何不安全的水需要净化.");
    EXPECT_FALSE(ActionScreenShown());
}

// Disabling must take the handler's listeners off the bus; the first and last of its uses stand
// for the rest here.
TEST_F(UseGear, StopsAnsweringWhileDisabled) {
    s.Get<TarnwickGame::UseGearHandler>("Systems/UseGear")->SetEnabled(false);
    EXPECT_FALSE(s.ctx.Bus().HasListeners("UseBandages"));
    EXPECT_FALSE(s.ctx.Bus().HasListeners("UseWaterPurificationTablets"));
}

// The handler is added with none of its settings filled in. Start reports the gaps as errors
// without throwing, while raising a use event afterwards does throw.
TEST(UseGearHandler, NamesEachMissingSetting) {
    TestSupport::TestScene scene;
    scene.Add<TarnwickGame::UseGearHandler>("Systems/UseGear");
    scene.Start();
    const auto errors = scene.Errors();
    EXPECT_EQ(errors.size(), 14u);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("genericActionHandler"), std::string::npos);
    EXPECT_THROW(scene.Bus().Raise("UseHeatPack"), Engine::Error);
}

}  // namespace
