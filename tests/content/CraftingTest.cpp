// Crafting played through the real buttons of the real content: a new hand drill made on the
// crafting screen and used to light the fire, the hunting knife's recipe on offer only to whom
// began with it, a spear taken apart into wood, and a crafted spear that a continued game keeps.
#include <gtest/gtest.h>

#include <string>

#include "ContentGame.h"
#include "inventory/CraftingRecipe.h"
#include "inventory/CraftingRecipeHandler.h"

namespace ContentTest {
namespace {

const char* const STRIP = "Screens/Crafting/Viewport/Strip/";
const char* const CAMPFIRE = "Gear/Stats/Campfire";
const char* const HAND_DRILL = "Screens/Fire/Tools/Buttons/Hand Drill";

class Crafting : public ContentGame {
protected:
    void StartWithGear(const std::string& difficulty, bool huntingKnife) {
        Boot();
        Press("Screens/Home/Slots/Slot1");
        Press("Screens/Home/NewGame");
        Press("Screens/Scenario/Lake");
        Press("Screens/Difficulty/" + difficulty);
        if (huntingKnife) {
            Press("Screens/Gear/Primary/Next");
        }
        Press("Screens/Gear/Start");
        ASSERT_FALSE(HasFatalFailure());
        WaitForScene("survival");
        PlayOn();
    }

    void PlayOn() {
        PlayOnUntil(
            {"Screens/Location/Actions/Travel", "Screens/Crafting/Back", "Screens/Fire/Back"});
    }

    TarnwickGame::CraftingRecipe* Recipe(const std::string& card) {
        Engine::SceneObject* object = Find(STRIP + card);
        return object ? object->GetComponent<TarnwickGame::CraftingRecipe>() : nullptr;
    }
    TarnwickGame::CraftingRecipe* Selected() {
        return Find("Systems/Crafter")
            ->GetComponent<TarnwickGame::CraftingRecipeHandler>()
            ->selectedcraftingRecipe;
    }

    // Opens the crafting screen and scrolls to the card, as a player would.
    void ScrollTo(const std::string& card) {
        Press("Screens/Location/Actions/Craft");
        while (input->IsClickable("Screens/Crafting/Previous")) {
            Press("Screens/Crafting/Previous");
        }
        for (int i = 0; i < 12 && Selected() != Recipe(card); ++i) {
            Press("Screens/Crafting/Next");
        }
        ASSERT_EQ(Selected(), Recipe(card)) << card << " is not on the strip";
        runner->RunSeconds(1);  // the strip slides into place
    }

    void Craft(const std::string& card) {
        ScrollTo(card);
        ASSERT_FALSE(HasFatalFailure());
        Press("Screens/Crafting/Craft");
        PlayOn();
    }

    void SetItem(const std::string& item, int count) {
        Counter("Gear/Items/" + item)->SetRemainingCountTo(count);
    }
};

TEST_F(Crafting, ANewHandDrillIsMadeAndLightsTheFire) {
    StartWithGear("PREPARED", false);
    ASSERT_FALSE(HasFatalFailure());
    for (const char* tool : {"Hand Drill", "Fire Starter", "Matches"}) {
        SetItem(tool, 0);
    }
    SetItem("Firewood", 4);
    SetItem("Tinder", 3);

    Craft("Hand Drill");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Label(std::string(STRIP) + "Hand Drill/Requires"), "要求: 2 木柴");
    // Seven times in ten the first drill comes out right; a spoiled one costs the wood again.
    for (int attempt = 0; attempt < 4 && Count("Gear/Items/Hand Drill") == 0; ++attempt) {
        Press("Screens/Crafting/Craft");
        PlayOn();
    }
    ASSERT_EQ(Count("Gear/Items/Hand Drill"), 1);
    EXPECT_EQ(Label(std::string(STRIP) + "Hand Drill/Held"), "已在库存中 (1)");
    EXPECT_TRUE(Shown("Screens/Crafting/Missing")) << "one drill is all the pack holds";
    Press("Screens/Crafting/Back");

    SetItem("Firewood", 2);
    Press("Screens/Location/Actions/Fire");
    for (int attempt = 0; attempt < 8 && Count(CAMPFIRE) == 0; ++attempt) {
        ASSERT_TRUE(input->IsClickable(HAND_DRILL)) << "the drill is offered on the fire screen";
        Press(HAND_DRILL);
        PlayOn();
    }
    EXPECT_GT(Count(CAMPFIRE), 0) << "the crafted drill never lit the fire";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Crafting, TheHuntingSpearIsOfferedOnlyWithTheHuntingKnife) {
    StartWithGear("SURVIVOR", true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Count("Gear/Items/Hunting Knife"), 1);
    EXPECT_NE(Recipe("Hunting Spear"), nullptr);
    EXPECT_NE(Recipe("Rope"), nullptr) << "the harder levels twist rope";
    EXPECT_NE(Recipe("Hand Drill"), nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Crafting, WithoutTheKnifeTheHuntingSpearWaitsAndTheEasiestLevelTwistsNoRope) {
    StartWithGear("PREPARED", false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Count("Gear/Items/Hunting Knife"), 0);
    EXPECT_EQ(Recipe("Hunting Spear"), nullptr);
    EXPECT_NE(Find("Systems/Crafting/NotAvailable/Hunting Spear"), nullptr);
    EXPECT_EQ(Recipe("Rope"), nullptr);
    EXPECT_NE(Recipe("Wooden Spear"), nullptr);
}

TEST_F(Crafting, ASpearTakenApartGivesWoodAndTheScreenShowsIt) {
    StartWithGear("PREPARED", false);
    ASSERT_FALSE(HasFatalFailure());
    SetItem("Wooden Spear", 1);
    SetItem("Firewood", 0);
    Press("Screens/Location/Actions/Inventory");
    Press("Screens/Inventory/Tabs/Gear");
    std::string entry;
    for (int i = 1; i <= 13 && entry.empty(); ++i) {
        const std::string path = "Screens/Inventory/List/Visible/Entry " + std::to_string(i);
        Engine::SceneObject* object = Find(path);
        auto* item = object ? object->GetComponent<TarnwickGame::InventoryItem>() : nullptr;
        if (item && item->multipleRemaining &&
            item->multipleRemaining->Object().Name() == "Wooden Spear") {
            entry = path;
        }
    }
    ASSERT_FALSE(entry.empty());
    Press(entry);
    EXPECT_EQ(Label("Overlays/SelectedItem/Screen/Panel/Disassemble/Label"), "劈成柴");
    EXPECT_EQ(Label("Overlays/SelectedItem/Screen/Panel/Disassemble/Products"), "木柴");
    Press("Overlays/SelectedItem/Screen/Panel/Disassemble");
    EXPECT_EQ(Count("Gear/Items/Wooden Spear"), 0);
    EXPECT_EQ(Count("Gear/Items/Firewood"), 2);
    // The last spear gone, the screen shows what it became.
    EXPECT_EQ(Label("Overlays/SelectedItem/Screen/Panel/Name"), "木柴");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Crafting, ASpearCraftedBeforeSavingIsThereInTheContinuedGame) {
    StartWithGear("SURVIVOR", false);
    ASSERT_FALSE(HasFatalFailure());
    SetItem("Firewood", 8);
    for (int attempt = 0; attempt < 5 && Count("Gear/Items/Wooden Spear") == 0; ++attempt) {
        Craft("Wooden Spear");
        ASSERT_FALSE(HasFatalFailure());
        Press("Screens/Crafting/Back");
    }
    ASSERT_EQ(Count("Gear/Items/Wooden Spear"), 1);
    const int wood = Count("Gear/Items/Firewood");

    SaveAndContinue();
    PlayOn();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Count("Gear/Items/Wooden Spear"), 1);
    EXPECT_EQ(Count("Gear/Items/Firewood"), wood);
    // The continued game sets its recipes up again and crafts on from the saved stock.
    EXPECT_NE(Recipe("Rope"), nullptr);
    ScrollTo("Wooden Spear");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Label(std::string(STRIP) + "Wooden Spear/Held"), "已在库存中 (1)");
    EXPECT_TRUE(Shown("Screens/Crafting/Missing"));
    Press("Screens/Crafting/Back");
    SetItem("Tinder", 0);
    Craft("Tinder");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Count("Gear/Items/Firewood"), wood - 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace ContentTest
