// Water from the sources at hand and boiled over the fire, tinder shaved from wood, and the fire
// fed, burning down minute by minute and putting out its torch when it reaches nothing.
#include <gtest/gtest.h>

#include "camp/BoilWaterHandler.h"
#include "camp/CampSceneKit.h"
#include "camp/CampfireBuilder.h"
#include "camp/CollectWaterHandler.h"
#include "camp/ShaveWoodHandler.h"
#include "core/MultipleRemaining.h"

namespace {

using namespace TarnwickGame;

class Camp : public ::testing::Test, public CampTest::CampScene {};

TEST_F(Camp, WaterIsTakenFromTheBestSourceAtHand) {
    auto* water = System<CollectWaterHandler>("Water");
    // Nothing here: the location is unknown and neither catcher nor puddle holds water.
    water->CollectWater();
    EXPECT_EQ(Title(), "无水源");
    EXPECT_EQ(Result(), "这附近没有水源.");
    EXPECT_EQ(Item("Water Bottle"), 2);
    EXPECT_FALSE(water->GetLocationHasWaterSource());

    SetStat("Puddle", 1);
    water->CollectWater();
    EXPECT_EQ(Result(), "把空瓶子装满水。水坑里已经没有水了。");
    EXPECT_EQ(Item("Water Bottle"), 1);
    EXPECT_EQ(Item("Unsafe Water"), 1);

    SetStat("Rainwater", 1);
    SetStat("Puddle", 1);
    water->CollectWater();
    EXPECT_EQ(Result(), "在空瓶子里装满雨水收集装置的安全水.");
    EXPECT_EQ(Item("Water Bottle"), 0);
    EXPECT_EQ(Item("Safe Water"), 1);
    EXPECT_EQ(Stat("Puddle"), 1) << "the rain catcher is used first";

    // The puddle still holds water, so what stops this attempt is the lack of a bottle: of the two
    // at the start, one was filled from the puddle and one from the rain catcher.
    water->CollectWater();
    EXPECT_EQ(Title(), "没有空瓶子");
    EXPECT_EQ(MinutesSpent(), 0) << "filling bottles takes no time";
}

TEST_F(Camp, BoilingMakesEveryUnsafeBottleSafe) {
    auto* boil = System<BoilWaterHandler>("Boil");
    boil->BoilWater();
    EXPECT_TRUE(FailShown());
    EXPECT_EQ(FailText(), "我没有带任何不安全的水。");
    EXPECT_EQ(MinutesSpent(), 0);
    CloseScreens();

    SetItem("Unsafe Water", 2);
    SetItem("Safe Water", 1);
    boil->BoilWater();
    EXPECT_EQ(Item("Unsafe Water"), 0);
    EXPECT_EQ(Item("Safe Water"), 3);
    // The text names the whole stock of safe water, one bottle held before plus two boiled, not
    // just the two from this batch.
    EXPECT_NE(Result().find("3 瓶"), std::string::npos) << Result();
    // Time and achievement are counted per boiling, not per bottle: two bottles cost 15 minutes
    // and raise the event once. The refused attempt before added nothing.
    EXPECT_EQ(MinutesSpent(), 15);
    EXPECT_EQ(recorder.Count("AchievementBoiledWater"), 1);
}

TEST_F(Camp, ShavingTurnsWoodIntoTinder) {
    auto* shave = System<ShaveWoodHandler>("Shave");
    shave->ShaveWood();
    EXPECT_EQ(Item("Firewood"), 2);
    EXPECT_EQ(Item("Tinder"), 6);
    EXPECT_EQ(Result(), "我剃了一些木头，弄到了火药.");
    EXPECT_EQ(MinutesSpent(), 15);
    CloseScreens();
    // Without this the 15 minutes of the first shave would still be in the sum that has to be 0
    // after the knife's.
    recorder.Clear();

    SetItem("Knife", 1);  // a good outdoor knife does it at once
    shave->ShaveWood();
    EXPECT_EQ(Notice(), "这把户外刀很有用。我剃了一些木头，立刻得到了火药.");
    EXPECT_EQ(MinutesSpent(), 0);
    CloseScreens();

    SetItem("Firewood", 0);
    shave->ShaveWood();
    EXPECT_EQ(FailText(), "我需要木头刮胡子.");
    // The first shave left 6 and the one with the knife added 1; the refused attempt leaves the
    // count alone.
    EXPECT_EQ(Item("Tinder"), 7);
    EXPECT_EQ(recorder.Count("ShavedWood"), 1) << "counted since the knife's shave";
}

TEST_F(Camp, TheFireBurnsDownHourByHourAndPutsOutItsTorch) {
    System<CampfireBuilder>("Fuel")->Improve();
    EXPECT_EQ(Stat("Campfire"), 60);
    EXPECT_EQ(Item("Firewood"), 2);
    EXPECT_EQ(Item("Torch"), 1) << "lit as the fire starts to burn";
    System<CampfireBuilder>("Fuel")->Improve();
    EXPECT_EQ(Stat("Campfire"), 120);
    // The fire burns one unit a minute: 120 falls to 60 after the first pair of 30-minute steps
    // and to 0 after the second, where the stop event is due.
    for (int hour = 1; hour <= 2; ++hour) {
        // An hour of play in the clock's fast-forward steps.
        s.ctx.Bus().Raise("GameTimeMinutesPassed", 30);
        s.ctx.Bus().Raise("GameTimeMinutesPassed", 30);
        EXPECT_EQ(Stat("Campfire"), 120 - 60 * hour);
    }
    EXPECT_EQ(recorder.Count("CampfireStoppedBurning"), 1);
    // The torch is looked up by its path in the pool, so finding it shows where it is once the
    // fire has gone out; its count must be back at zero as well.
    auto* torch = s.scene->Find("Gear/Pool/Torch");
    ASSERT_NE(torch, nullptr) << "the torch goes back to the pool";
    EXPECT_EQ(torch->GetComponent<MultipleRemaining>()->GetRemainingCount(), 0);
}

}  // namespace
