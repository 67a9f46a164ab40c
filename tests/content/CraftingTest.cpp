// Crafting played through the real buttons of the real content: a new hand drill made on the
// crafting screen and used to light the fire, the hunting knife's recipe on offer only to whom
// began with it, a spear taken apart into wood, a crafted spear that a continued game keeps, and
// the things made for the other screens: snares set on the traps screen, a bark pot filled on the
// water screen and a woven panel fitted on the shelter screen.
#include <gtest/gtest.h>

#include <string>

#include "ContentGame.h"
#include "inventory/CraftingRecipe.h"
#include "inventory/CraftingRecipeHandler.h"
#include "wildlife/TrapCanProduce.h"

namespace ContentTest {
namespace {

// Plays the crafting recipes through button presses on simulated time and reads the results back
// from counters, labels and visibility. The fixture starts a game through the menus, then its
// helpers build on one another: ScrollTo opens the crafting screen and selects a card, Craft
// presses the button there, and CraftUntilHeld repeats that until chance gives the product. Items
// and stats live in named counters, which the tests set directly to fix the starting stock before
// they press anything. Helpers that open a screen start from the location page, so a test goes
// back there before calling the next one. Fatal assertions leave just the helper they stand in,
// which is why tests check HasFatalFailure after a helper that can fail.
const char* const STRIP = "Screens/Crafting/Viewport/Strip/";
const char* const CAMPFIRE = "Gear/Stats/Campfire";
const char* const HAND_DRILL = "Screens/Fire/Tools/Buttons/Hand Drill";

class Crafting : public ContentGame {
protected:
    // Walks the menus in the order a new player meets them, since each press needs the screen that
    // the one before it opened. The difficulty is the last part of a button's path, so it must
    // match that name exactly, as in "SURVIVOR" or "PREPARED".
    void StartWithGear(const std::string& difficulty, bool huntingKnife) {
        Boot();
        Press("Screens/Home/Slots/Slot1");
        Press("Screens/Home/NewGame");
        Press("Screens/Scenario/Lake");
        Press("Screens/Difficulty/" + difficulty);
        if (huntingKnife) {
            // One step along the primary choices brings up the hunting knife; the knife tests
            // confirm it by reading the item's count, 1 with this press and 0 without.
            Press("Screens/Gear/Primary/Next");
        }
        Press("Screens/Gear/Start");
        // Stops here when an earlier step failed fatally, rather than waiting for a scene that
        // will not come.
        ASSERT_FALSE(HasFatalFailure());
        WaitForScene("survival");
        PlayOn();
    }

    // Reads away whatever the game shows until one of three screens can be used again. The
    // crafting and fire screens count as well as the location page, so a test can press Craft or
    // the drill again without reopening the screen.
    void PlayOn() {
        PlayOnUntil(
            {"Screens/Location/Actions/Travel", "Screens/Crafting/Back", "Screens/Fire/Back"});
    }

    // Gives null when no such card is on the strip, which the tests use as the sign that a recipe
    // is not on offer. The card is looked up anew at each call, so no pointer is kept from one
    // game to the continued one.
    TarnwickGame::CraftingRecipe* Recipe(const std::string& card) {
        Engine::SceneObject* object = Find(STRIP + card);
        return object ? object->GetComponent<TarnwickGame::CraftingRecipe>() : nullptr;
    }
    // The recipe the crafter would make now. ScrollTo compares this pointer with the one from
    // Recipe, so a match means the very same component and not just an equal name.
    TarnwickGame::CraftingRecipe* Selected() {
        return Find("Systems/Crafter")
            ->GetComponent<TarnwickGame::CraftingRecipeHandler>()
            ->selectedcraftingRecipe;
    }

    // Opens the crafting screen and scrolls to the card, as a player would.
    void ScrollTo(const std::string& card) {
        Press("Screens/Location/Actions/Craft");
        // Rewinds to the first card, because the search below only moves forward and the selection
        // may stand anywhere when the screen opens.
        while (input->IsClickable("Screens/Crafting/Previous")) {
            Press("Screens/Crafting/Previous");
        }
        // The selection is checked before each press, so a card that is already selected needs
        // none, and 12 presses reach as far as the thirteenth card. The limit keeps a card that
        // never comes up from looping forever.
        for (int i = 0; i < 12 && Selected() != Recipe(card); ++i) {
            Press("Screens/Crafting/Next");
        }
        // A fatal failure here returns from ScrollTo alone, so callers must check HasFatalFailure
        // before they press Craft on the wrong card.
        ASSERT_EQ(Selected(), Recipe(card)) << card << " is not on the strip";
        runner->RunSeconds(1);  // the strip slides into place
    }

    // Makes one try, starting from the location page and ending on the crafting screen. The try
    // may fail, so callers look at the counters afterwards and press Back themselves.
    void Craft(const std::string& card) {
        ScrollTo(card);
        ASSERT_FALSE(HasFatalFailure());
        Press("Screens/Crafting/Craft");
        PlayOn();
    }

    // Sets the count outright instead of adding to it, so the result does not depend on the gear
    // the chosen difficulty hands out.
    void SetItem(const std::string& item, int count) {
        Counter("Gear/Items/" + item)->SetRemainingCountTo(count);
    }

    // Crafts the card until the product is held, putting the materials back before each try (a
    // failure uses them up); leaves the crafting screen.
    void CraftUntilHeld(const std::string& card, const std::string& material, int amount,
                        const std::string& product) {
        // The product's count is read before each try, so an item already in the pack means
        // nothing is crafted at all. Callers therefore set the product to 0 first.
        for (int attempt = 0; attempt < 8 && Count("Gear/Items/" + product) == 0; ++attempt) {
            // Setting the exact amount each time also makes the leftover known: after a snare made
            // from 1 rope, the rope count must be 0.
            SetItem(material, amount);
            Craft(card);
            ASSERT_FALSE(HasFatalFailure());
            Press("Screens/Crafting/Back");
        }
        ASSERT_GT(Count("Gear/Items/" + product), 0) << card << " never came out right";
    }

    // On a camp screen: presses a button and closes what it shows, staying on the screen.
    void PressAndRead(const std::string& button, const std::string& back) {
        Press(button);
        // Gives the game up to 30 simulated seconds, closing one message per round, and ends as
        // soon as the screen's back button can be pressed. Running out of time is not reported
        // here; the caller's next press or check has to show it.
        for (double waited = 0; waited < 30 && !input->IsClickable(back); waited += SETTLE) {
            runner->RunSeconds(SETTLE);
            DismissOne();
        }
    }

    // The text of the notification panel, used for refusals such as trying to fit a panel without
    // having one.
    std::string Notice() { return Label("Overlays/ActionScreen/Notification/Panel/Text"); }
};

// Each of these recipes needs its material in full and room in the pack for what it makes.
TEST_F(Crafting, TheTrapWaterAndShelterRecipesNeedTheirMaterialAndRoom) {
    StartWithGear("SURVIVOR", false);
    ASSERT_FALSE(HasFatalFailure());
    // The amount is what one try needs and most is the count at which the pack is full. For the
    // snare, 1 rope and 0 snares can be crafted, 0 rope cannot, and 1 rope with 3 snares cannot
    // either.
    struct Case {
        const char* card;
        const char* material;
        int amount;
        const char* product;
        int most;
    };
    for (Case c : {Case{"Snare", "Rope", 1, "Snare", 3},
                   Case{"Deadfall Trigger", "Firewood", 2, "Deadfall Trigger", 3},
                   Case{"Bird Cage", "Firewood", 2, "Bird Cage", 3},
                   Case{"Bark Pot", "Firewood", 2, "Water Bottle", 2},
                   Case{"Woven Panel", "Firewood", 3, "Woven Panel", 2}}) {
        TarnwickGame::CraftingRecipe* recipe = Recipe(c.card);
        ASSERT_NE(recipe, nullptr) << c.card << " is on the strip in every game";
        SetItem(c.product, 0);
        SetItem(c.material, c.amount);
        EXPECT_TRUE(recipe->GetCanBeCrafted()) << c.card;
        SetItem(c.material, c.amount - 1);
        EXPECT_FALSE(recipe->GetCanBeCrafted()) << c.card << " without enough " << c.material;
        // The material goes back to its full amount before the product is filled up, so that the
        // missing room is the one thing that can refuse the recipe.
        SetItem(c.material, c.amount);
        SetItem(c.product, c.most);
        EXPECT_FALSE(recipe->GetCanBeCrafted()) << c.card << " with no room for more";
    }
}

// Follows one snare all the way round: two are crafted, one is set and catches a rabbit, and
// taking it down brings the pack from 1 back to 2. The rope count stays 0 throughout, which shows
// that the snare itself was used and returned, not its material.
TEST_F(Crafting, CraftedSnaresAreSetCheckedAndTakenDownOnTheTrapsScreen) {
    StartWithGear("SURVIVOR", false);
    ASSERT_FALSE(HasFatalFailure());
    SetItem("Snare", 0);
    CraftUntilHeld("Snare", "Rope", 1, "Snare");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Count("Gear/Items/Snare"), 2) << "a rope makes two snares";
    EXPECT_EQ(Count("Gear/Items/Rope"), 0);

    const char* const back = "Screens/Traps/Back";
    Press("Screens/Location/Actions/Traps");
    ASSERT_TRUE(Shown("Screens/Traps/Kinds/Snare")) << "the cabin shore allows snares";
    PressAndRead("Screens/Traps/Kinds/Snare/Set", back);
    EXPECT_EQ(Count("Gear/Items/Snare"), 1) << "one set, one still in the pack";
    EXPECT_EQ(Count("Gear/Items/Rope"), 0);
    EXPECT_EQ(Label("Screens/Traps/Kinds/Snare/Placed"), "已设下 1 个");
    EXPECT_GE(Count("Gear/Stats/Trap Hours"), 6) << "a fresh trap starts the director's pause";

    // A keen rabbit and no pause: the snare catches within the hour.
    Counter("Gear/Stats/Trap Hours")->SetRemainingCountTo(0);
    // Together with the chance of 100 set below, this takes luck out of the catch, so the test
    // need not wait for many game hours.
    Counter("Systems/Traps/Animals/Rabbits To Snare")->SetRemainingCountTo(3);
    Engine::SceneObject* placed = Find("Systems/Traps/InUse/Placed Snares");
    ASSERT_NE(placed, nullptr) << "the crafted snare stands where collecting looks";
    placed->GetComponent<TarnwickGame::TrapCanProduce>()->chancesOfCatchingPerHour = 100;
    // Runs at most 80 steps of 5 seconds, 400 in all, and stops at the first catch so that the
    // count of exactly 1 can be checked.
    for (int i = 0; i < 80 && Count("Systems/Traps/Caught/Snared Rabbit") == 0; ++i) {
        runner->RunSeconds(5);
        DismissOne();
    }
    ASSERT_EQ(Count("Systems/Traps/Caught/Snared Rabbit"), 1);
    EXPECT_TRUE(Shown("Screens/Traps/Kinds/Snare/Catch"));
    // Checking moves the catch into the pack while the snare stays up; collecting afterwards is
    // what takes the snare down.
    PressAndRead("Screens/Traps/Check", back);
    EXPECT_EQ(Count("Gear/Items/Rabbit Carcass"), 1);
    PressAndRead("Screens/Traps/Collect", back);
    EXPECT_EQ(Count("Gear/Items/Snare"), 2) << "the snare comes down as a snare";
    EXPECT_EQ(Count("Gear/Items/Rope"), 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// What of the standing snares came from the pack is kept with the game.
TEST_F(Crafting, ASnareFromThePackComesDownAsASnareInTheContinuedGame) {
    StartWithGear("SURVIVOR", false);
    ASSERT_FALSE(HasFatalFailure());
    // One snare and one rope allow two settings, the first from one item and the second from the
    // other. After the save, collecting must give back 1 of each, so the game has to remember what
    // each standing snare was made from.
    SetItem("Snare", 1);
    SetItem("Rope", 1);
    const char* const back = "Screens/Traps/Back";
    Press("Screens/Location/Actions/Traps");
    PressAndRead("Screens/Traps/Kinds/Snare/Set", back);
    PressAndRead("Screens/Traps/Kinds/Snare/Set", back);
    ASSERT_EQ(Count("Gear/Items/Snare") + Count("Gear/Items/Rope"), 0) << "both set";
    Press(back);

    SaveAndContinue();
    PlayOn();
    ASSERT_FALSE(HasFatalFailure());
    Press("Screens/Location/Actions/Traps");
    EXPECT_EQ(Label("Screens/Traps/Kinds/Snare/Placed"), "已设下 2 个");
    PressAndRead("Screens/Traps/Collect", back);
    EXPECT_EQ(Count("Gear/Items/Snare"), 1);
    EXPECT_EQ(Count("Gear/Items/Rope"), 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Crafting, ABarkPotIsCraftedAndFilledOnTheWaterScreen) {
    StartWithGear("SURVIVOR", false);
    ASSERT_FALSE(HasFatalFailure());
    SetItem("Water Bottle", 0);
    // Both the empty and the filled bottles start at 0, so the single pot accounts for every
    // bottle counted later: 1 empty and 0 filled before the lake, 0 and 1 after it.
    SetItem("Unsafe Water Bottle", 0);
    ScrollTo("Bark Pot");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Label(std::string(STRIP) + "Bark Pot/Description"),
              "桦树皮折成的水壶，和水壶一样能装水，放在炭火边也能把水烧开。");
    Press("Screens/Crafting/Back");
    // The pot has no counter of its own; crafting the card adds to Water Bottle, which is why the
    // water screen can fill it like a bottle.
    CraftUntilHeld("Bark Pot", "Firewood", 2, "Water Bottle");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Count("Gear/Items/Water Bottle"), 1);

    Press("Screens/Location/Actions/Water");
    EXPECT_EQ(Label("Screens/Water/Bottles/Empty"), "空瓶 1");
    PressAndRead("Screens/Water/Here", "Screens/Water/Back");
    EXPECT_EQ(Count("Gear/Items/Water Bottle"), 0);
    EXPECT_EQ(Count("Gear/Items/Unsafe Water Bottle"), 1) << "the lake's water in the pot";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Crafting, AWovenPanelIsFittedOnTheShelterScreen) {
    StartWithGear("SURVIVOR", false);
    ASSERT_FALSE(HasFatalFailure());
    SetItem("Woven Panel", 0);
    CraftUntilHeld("Woven Panel", "Firewood", 3, "Woven Panel");
    ASSERT_FALSE(HasFatalFailure());
    // A known starting level makes the gain exact: fitting the panel takes the level from 10 to
    // 45, so one panel is worth 35.
    Counter("Gear/Stats/Shelter Level")->SetRemainingCountTo(10);

    const char* const back = "Screens/Shelter/Back";
    Press("Screens/Location/Actions/Shelter");
    std::string fit;
    // Which shelter can be built depends on the place, so the test takes the kind that is shown.
    // If neither is, the path stays empty and the assertion below ends the test before an empty
    // path is pressed.
    for (const char* kind : {"Lean-to", "Platform"}) {
        if (Shown(std::string("Screens/Shelter/") + kind)) {
            fit = std::string("Screens/Shelter/") + kind + "/Fit Panel";
        }
    }
    ASSERT_FALSE(fit.empty()) << "the first place lets a shelter be built";
    PressAndRead(fit, back);
    EXPECT_EQ(Count("Gear/Stats/Shelter Level"), 45);
    EXPECT_EQ(Count("Gear/Items/Woven Panel"), 0);

    // Without a panel, or with the shelter finished, nothing is fitted and no time passes.
    struct Case {
        const char* name;
        int panels;
        int level;
        const char* notice;
    };
    for (Case c : {Case{"no panel", 0, 45, "我没有枝条墙板。可以先在制作里做一个。"},
                   Case{"finished", 1, 125, "我的庇护所太棒了。。。太棒了。我不能再提高了."}}) {
        // Panels and level are set afresh for each case, so that one reason alone refuses the
        // fitting: 0 panels at level 45, then 1 panel at level 125. Both counts must be unchanged
        // afterwards.
        SetItem("Woven Panel", c.panels);
        Counter("Gear/Stats/Shelter Level")->SetRemainingCountTo(c.level);
        Press(fit);
        EXPECT_EQ(Notice(), c.notice) << c.name;
        EXPECT_FALSE(Shown("Overlays/ActionScreen/Action")) << c.name << ": no time passes";
        EXPECT_EQ(Count("Gear/Items/Woven Panel"), c.panels) << c.name;
        EXPECT_EQ(Count("Gear/Stats/Shelter Level"), c.level) << c.name;
        // The notice has to be closed before the next case can press the same button again.
        for (int i = 0; i < 20 && !input->IsClickable(back); ++i) {
            DismissOne();
            runner->RunSeconds(SETTLE);
        }
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Crafting, ANewHandDrillIsMadeAndLightsTheFire) {
    StartWithGear("PREPARED", false);
    ASSERT_FALSE(HasFatalFailure());
    // With every other fire tool taken away, a fire lit at the end can only come from the crafted
    // drill.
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

    // Crafting used up an amount of wood that depends on luck, so the stock is set again before
    // the fire.
    SetItem("Firewood", 2);
    Press("Screens/Location/Actions/Fire");
    // Lighting can fail, so up to 8 tries are made. The drill must still be on offer before each
    // one, which catches a drill lost along the way.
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
    // The wooden spear is found by the same lookup, which shows that the two nulls above mean
    // missing cards and not a wrong path to the strip.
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
    // List entries are numbered and not named after their item, so the spear is found by the name
    // of the counter each entry shows. The search stops at the first match and skips entries
    // without an item or a counter.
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
    // The number of failed tries is up to chance, so the wood left is read here and compared after
    // the save instead of being written as a fixed number.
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
    // Emptying the tinder makes sure there is room for more. One try then costs 1 wood, and the
    // test checks that cost alone, not whether tinder came out.
    SetItem("Tinder", 0);
    Craft("Tinder");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Count("Gear/Items/Firewood"), wood - 1);
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace ContentTest
