// The selected-item screen played through its buttons in the items scene: what eating, drinking,
// using, taking apart and throwing away change, raise and show.
#include "inventory/InventoryItemSelectHandler.h"

#include <gtest/gtest.h>

#include "inventory/ItemScreenKit.h"
#include "presentation/SmallNotificationHandler.h"
#include "support/TestScene.h"
#include "survival/Parasites.h"

namespace {

using TestSupport::RecordedEvent;
using namespace TarnwickGame;

// Being the scene as well as the test fixture, it is built anew for each test, so counts and stats
// changed in one cannot reach the next. Tests that need a certain parasite outcome set the odds
// around the coming draw instead of relying on the seed.
class ItemScreen : public ::testing::Test, public ItemTest::ItemScene {
protected:
    // The next parasite draw, predicted from a copy of the scene's random source.
    int NextParasiteDraw() {
        // Drawing from a copy leaves the scene's own source where it was, so the action pressed
        // next meets the same value. The prediction holds only while nothing else draws in
        // between.
        Engine::Random copy = s.ctx.Rng();
        // The upper end is exclusive: draws run from 0 to 99.
        return copy.Range(0, 100);
    }
    void SetOdds(const std::string& item, int odds) {
        s.Get<Parasites>("Gear/Items/" + item)->oddsOfContainingParasites = odds;
    }
};

TEST_F(ItemScreen, OpeningShowsTheItemAndTheActionsItAllows) {
    Open("未知蘑菇");
    EXPECT_TRUE(ScreenShown());
    EXPECT_EQ(ScreenLabel("Name"), "未知蘑菇");
    EXPECT_EQ(ScreenLabel("Description"), "一种不知名的蘑菇。 卡路里 50.");
    EXPECT_EQ(ScreenLabel("Remaining"), "3 剩下");
    EXPECT_EQ(ScreenLabel("Weight"), "1");
    EXPECT_TRUE(ButtonShown("Eat"));
    EXPECT_FALSE(ButtonShown("Drink"));
    EXPECT_FALSE(ButtonShown("Use"));
    EXPECT_FALSE(ButtonShown("Disassemble"));
    EXPECT_TRUE(ButtonShown("ThrowAway"));

    // The mushroom's screen was not closed first, so this also checks that opening another item
    // takes back buttons the new one does not allow: Eat was shown a moment ago and must be gone.
    Open("绷带");
    EXPECT_EQ(ScreenLabel("Description"), "干净的绷带。");
    EXPECT_FALSE(ButtonShown("Eat"));
    EXPECT_TRUE(ButtonShown("Use"));
    EXPECT_EQ(ScreenLabel("Use/Label"), "包扎");

    Open("旧背包");
    EXPECT_TRUE(ButtonShown("Disassemble"));
    EXPECT_EQ(ScreenLabel("Disassemble/Label"), "拆开");
    EXPECT_EQ(ScreenLabel("Disassemble/Products"), "绳子, 布");
    EXPECT_FALSE(ButtonShown("ThrowAway"));  // its information forbids it
    EXPECT_EQ(ScreenLabel("Weight"), "3");

    Open("安全水瓶");  // drink only: the drink's calories
    EXPECT_EQ(ScreenLabel("Description"), "一瓶干净的水。 卡路里 0.");
    EXPECT_TRUE(ButtonShown("Drink"));
    // The streamed front() is evaluated only when the expectation fails, so an empty list is never
    // read.
    EXPECT_TRUE(s.errors.empty()) << s.errors.front();
}

TEST_F(ItemScreen, FoodWithParasitesMakesTheSurvivorSickOnTheFoodPoisoningScreen) {
    Open("未知蘑菇");
    SetOdds("未知蘑菇", NextParasiteDraw());  // a draw at the odds carries parasites
    Press("Eat");
    EXPECT_EQ(recorder.Count("AteSpoiledFood"), 1);
    EXPECT_EQ(Stat("Condition"), 500 - 40);
    // Spoiled food costs condition and gives no calories, yet the portion is still used up: 3
    // mushrooms become 2.
    EXPECT_EQ(Stat("Calories"), 1000);
    EXPECT_EQ(recorder.Count("ConsumedSomethingThatReducesThirst"), 0);
    EXPECT_EQ(Item("未知蘑菇"), 2);
    EXPECT_TRUE(ActionScreenShown());
    EXPECT_EQ(ActionTitle(), "食物中毒, 感觉虚弱...");
    // The title is there as soon as Eat is pressed; the result is read after the scene has run for
    // 2.6 seconds.
    s.runner.RunSeconds(2.6);
    EXPECT_EQ(ActionResult(), "我的情况变得更糟了...");
    EXPECT_EQ(Notice(), "吃了 未知蘑菇");
    // The mushroom's achievement does not depend on the food being good: it is raised for a
    // poisoned portion too.
    EXPECT_EQ(recorder.Count("AchievementAteUnknownMushrooms"), 1);
    EXPECT_TRUE(s.errors.empty()) << s.errors.front();
}

TEST_F(ItemScreen, FoodWithoutParasitesFeeds) {
    Open("未知蘑菇");
    const int draw = NextParasiteDraw();
    if (draw == 0) {
        GTEST_SKIP() << "the seed's next draw is 0, which every odds contain";
    }
    // Odds one below the draw are the nearest that miss it. A draw of 37 against odds of 36 is
    // clean, while odds of 37 would carry parasites, so this test and the one before it pin both
    // sides of the boundary.
    SetOdds("未知蘑菇", draw - 1);
    Press("Eat");
    EXPECT_EQ(recorder.Count("AteSpoiledFood"), 0);
    EXPECT_EQ(Stat("Calories"), 1050);
    EXPECT_EQ(Stat("Condition"), 500);
    EXPECT_FALSE(ActionScreenShown());
    EXPECT_TRUE(ScreenShown());
    EXPECT_EQ(ScreenLabel("Remaining"), "2 剩下");
    // Two portions are left, so the screen stays open and the inventory is refreshed. When the
    // last portion goes, the next test expects the closing events instead.
    EXPECT_EQ(recorder.Count("InventoryRefreshCompleted"), 1);
}

TEST_F(ItemScreen, TheLastPortionWithParasitesClosesTheScreenWithoutFeeding) {
    s.SetCount("Gear/Items/未知蘑菇", 1);
    Open("未知蘑菇");
    // 99 is the highest possible draw, so these odds carry parasites whatever the source gives and
    // no prediction is needed.
    SetOdds("未知蘑菇", 99);
    Press("Eat");
    EXPECT_EQ(Item("未知蘑菇"), 0);
    EXPECT_EQ(Stat("Calories"), 1000);
    EXPECT_FALSE(ScreenShown());
    // The full list is compared, so one more recorded event or a changed order fails. The screen
    // closes after the food's own events, and the action is reported complete last.
    const std::vector<std::string> expected = {
        "AchievementAteUnknownMushrooms", "AteSpoiledFood", "DoingGenericAction",
        "closedSelectedInventoryItemScreen", "AfterInventoryActionCompleted"};
    EXPECT_EQ(recorder.Names(), expected);
}

TEST_F(ItemScreen, EatingRelievesThirstAndLeavesWhatTheFoodCameIn) {
    Open("罐头豆");
    Press("Eat");
    EXPECT_EQ(Stat("Calories"), 1400);
    EXPECT_EQ(Stat("Hydration"), 505);
    EXPECT_EQ(Item("罐头豆"), 0);
    EXPECT_EQ(Item("空罐"), 1);
    EXPECT_FALSE(ScreenShown());
    // The relief is the first event raised, and its value, 5, is the amount by which hydration
    // rose from 500.
    EXPECT_EQ(recorder.Events().front(),
              (RecordedEvent{"ConsumedSomethingThatReducesThirst", "5"}));
}

// Edible and drinkable: eating it gives both calorie values and both reliefs, food first.
TEST_F(ItemScreen, AnItemThatIsFoodAndDrinkGivesBothWhenEaten) {
    Open("椰子");
    Press("Eat");
    EXPECT_EQ(Stat("Calories"), 1000 + 150 + 40);
    EXPECT_EQ(Stat("Hydration"), 500 + 10 + 60);
    const std::vector<RecordedEvent> reliefs = {{"ConsumedSomethingThatReducesThirst", "10"},
                                                {"ConsumedSomethingThatReducesThirst", "60"}};
    // The sum of 570 would be the same in either order; only the values of the first two events
    // show that the food's 10 comes before the drink's 60.
    EXPECT_EQ(std::vector<RecordedEvent>(recorder.Events().begin(), recorder.Events().begin() + 2),
              reliefs);
}

TEST_F(ItemScreen, DrinkingCleanWaterHydratesAndLeavesAnEmptyBottle) {
    Open("安全水瓶");
    Press("Drink");
    EXPECT_EQ(Stat("Hydration"), 800);
    EXPECT_EQ(Item("安全水瓶"), 1);
    EXPECT_EQ(Item("空瓶子"), 1);
    EXPECT_EQ(Notice(), "喝 安全水瓶");
    EXPECT_EQ(ScreenLabel("Remaining"), "1 剩下");
    EXPECT_EQ(recorder.Count("InventoryRefreshCompleted"), 1);
}

TEST_F(ItemScreen, DrinkingSpoiledWaterHurtsAndStillLeavesTheBottle) {
    Open("不安全水瓶");
    SetOdds("不安全水瓶", 99);
    Press("Drink");
    EXPECT_EQ(recorder.Count("DrinkingSpoiledWater"), 1);
    EXPECT_EQ(recorder.Count("ConsumedSomethingThatReducesThirst"), 0);
    // Spoiled water takes 30 hydration instead of giving any, and no thirst relief is raised.
    EXPECT_EQ(Stat("Condition"), 500 - 80);
    EXPECT_EQ(Stat("Hydration"), 500 - 30);
    EXPECT_EQ(Item("空瓶子"), 1);
    EXPECT_EQ(ActionTitle(), "极度胃痛");
}

TEST_F(ItemScreen, EatingCertainItemsUnlocksTheirAchievement) {
    Open("蟋蟀");
    Press("Eat");
    EXPECT_EQ(recorder.Count("UnlockAchievementCrunchy"), 1);
    EXPECT_EQ(recorder.Count("AchievementAteUnknownMushrooms"), 0);
}

TEST_F(ItemScreen, TakingApartTheLastOneGivesEachProductAndShowsTheFirst) {
    Open("旧背包");
    Press("Disassemble");
    EXPECT_EQ(Item("绳子"), 2);
    EXPECT_EQ(Item("布"), 1);
    EXPECT_EQ(Item("旧背包"), 0);
    EXPECT_EQ(Notice(), "得到了 绳子, 布");
    EXPECT_TRUE(ScreenShown());
    EXPECT_EQ(ScreenLabel("Name"), "绳子");
    EXPECT_EQ(ScreenLabel("Remaining"), "2 剩下");
    auto* screen = s.Get<InventoryItemSelectHandler>("Overlays/SelectedItem");
    // The screen must have changed its selection and not just its labels, since the next action
    // works on the selected counter.
    EXPECT_EQ(screen->GetSelectedRemaining(), s.Counter("Gear/Items/绳子"));
    EXPECT_EQ(recorder.Count("AfterInventoryActionCompleted"), 1);
}

TEST_F(ItemScreen, ThrowingAwayTakesOneAndAtNoneStillFinishes) {
    Open("石头");
    Press("ThrowAway");
    EXPECT_EQ(Item("石头"), 1);
    EXPECT_EQ(Notice(), "扔掉 石头");
    EXPECT_TRUE(ScreenShown());
    Press("ThrowAway");
    EXPECT_EQ(Item("石头"), 0);
    EXPECT_FALSE(ScreenShown());
    // Forgets the events of the two presses, so the count below belongs to the direct call alone.
    recorder.Clear();
    // The screen is closed by now, so the action is called directly. The count stays at 0 instead
    // of going to -1, and completion is still raised, unlike the other four actions, which do
    // nothing for an item that ran out.
    s.Get<InventoryItemSelectHandler>("Overlays/SelectedItem")->ActionThrowAway();
    EXPECT_EQ(Item("石头"), 0);
    EXPECT_EQ(recorder.Count("AfterInventoryActionCompleted"), 1);
}

TEST_F(ItemScreen, ActionsOnAnItemThatRanOutDoNothing) {
    Open("罐头豆");
    // Empties the counter behind the open screen, so each action has to check the count itself;
    // hidden buttons cannot protect it.
    s.SetCount("Gear/Items/罐头豆", 0);
    auto* screen = s.Get<InventoryItemSelectHandler>("Overlays/SelectedItem");
    screen->ActionEat();
    screen->ActionDrink();
    screen->ActionUse();
    screen->ActionDisassemble();
    EXPECT_TRUE(recorder.Events().empty());
    EXPECT_EQ(Stat("Calories"), 1000);
    EXPECT_EQ(Item("空罐"), 0);
}

TEST_F(ItemScreen, UsingRaisesTheItemsEventAndTheHandlerChangesTheCounts) {
    s.SetCount("Gear/Items/净水片", 1);
    Open("净水片");
    Press("Use");
    EXPECT_EQ(Item("净水片"), 0);
    EXPECT_EQ(Item("不安全水瓶"), 0);
    // The scene holds 2 clean bottles; the tablet turns the unsafe one into a third.
    EXPECT_EQ(Item("安全水瓶"), 3);
    EXPECT_FALSE(ScreenShown());
    EXPECT_EQ(recorder.Count("AfterInventoryActionCompleted"), 1);
    EXPECT_EQ(ActionTitle(), "净化污水");
}

TEST_F(ItemScreen, CloseHidesTheScreenAndSaysSo) {
    Open("石头");
    Press("Close");
    EXPECT_FALSE(ScreenShown());
    // Closing is not an inventory action, so AfterInventoryActionCompleted must not appear here.
    EXPECT_EQ(recorder.Names(), std::vector<std::string>{"closedSelectedInventoryItemScreen"});
    EXPECT_EQ(Item("石头"), 2);
}

TEST(InventoryItemSelectHandler, AScreenWithoutItsActionButtonsSaysSo) {
    TestSupport::TestScene scene;
    // Only the eat, drink and use buttons are assigned below; the other action buttons stay unset,
    // which is what the screen has to report.
    auto* screen = scene.Add<InventoryItemSelectHandler>("Overlays/SelectedItem");
    screen->eatButton = scene.Object("Overlays/SelectedItem/Eat");
    screen->drinkButton = scene.Object("Overlays/SelectedItem/Drink");
    screen->useButton = scene.Object("Overlays/SelectedItem/Use");
    screen->selectedInventoryItemGO = scene.Object("Overlays/SelectedItem/Panel");
    screen->calories = scene.Add<MultipleRemaining>("Stats/Calories");
    screen->smallNotificationHandler = scene.Add<SmallNotificationHandler>("Overlays/Notice");
    scene.Start();
    const auto errors = scene.Errors();
    // Looks for the message among all errors, so others may be present, but this one must come
    // exactly once.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& e) {
                                return e.find("omg, these buttons cannot be null!") !=
                                       std::string::npos;
                            }),
              1);
}

}  // namespace
