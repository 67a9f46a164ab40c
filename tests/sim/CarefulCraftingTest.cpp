// The careful player's crafting on the real content: with no way left to make fire it makes a
// hand drill, scrolling the strip to its card, and reads from the card that it worked; a spear it
// already carries is not made again; a hungry player makes its rope into snares.
#include "sim/CarefulCrafting.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "sim/SimPageGame.h"

namespace {

using TarnwickSim::CarefulCrafting;
using TarnwickSim::SimMove;

class Crafting : public SimTest::SimPageGame {
protected:
    void SetItem(const std::string& item, int count) {
        Counter("Gear/Items/" + item)->SetRemainingCountTo(count);
    }
    // The player's moves on the crafting screen until it leaves it, closing what the game shows
    // in between; the number of crafting attempts it made.
    int VisitCraftingScreen() {
        int attempts = 0;
        for (int move = 0; move < 60; ++move) {
            runner->RunSeconds(ContentTest::SETTLE);
            if (DismissOne() || Shown("Overlays/ActionScreen/Action")) {
                continue;  // the attempt's bar runs, then its result is closed
            }
            if (!screen->IsClickable(CarefulCrafting::BACK)) {
                return attempts;
            }
            const SimMove next = crafting.OnScreen(*screen, tallies);
            if (next.click.empty()) {
                runner->RunSeconds(next.waitSeconds);
                continue;
            }
            attempts += next.click == "Screens/Crafting/Craft";
            screen->Click(next.click);
        }
        ADD_FAILURE() << "the player never left the crafting screen";
        return attempts;
    }
    SimMove OnLocation(bool hungry) {
        return crafting.OnLocation(*screen, Label("Screens/Hud/Time"), hungry,
                                   Count("Gear/Items/Firewood"));
    }

    CarefulCrafting crafting;
    std::map<std::string, int> tallies;
};

TEST_F(Crafting, WithNoWayToMakeFireAHandDrillIsMade) {
    Begin();
    ASSERT_FALSE(HasFatalFailure());
    SetItem("Hand Drill", 0);
    SetItem("Firewood", 8);
    EXPECT_TRUE(OnLocation(false).click.empty()) << "nothing is needed yet";
    crafting.NoFireTool();
    int attempts = 0;
    for (int hour = 0; hour < 5 && Count("Gear/Items/Hand Drill") == 0; ++hour) {
        const SimMove open = OnLocation(false);
        ASSERT_EQ(open.click, "Screens/Location/Actions/Craft");
        screen->Click(open.click);
        attempts += VisitCraftingScreen();
        // Once an hour at most: the next try waits for the clock.
        EXPECT_TRUE(OnLocation(false).click.empty());
        Counter("Gear/Stats/Daylight")->ReduceRemainingCountBy(60);
        runner->RunSeconds(1);
    }
    ASSERT_EQ(Count("Gear/Items/Hand Drill"), 1);
    EXPECT_EQ(tallies["craft Hand Drill"], attempts);
    EXPECT_EQ(tallies["crafted Hand Drill"], 1);
    // With the drill in the pack the need is met.
    Counter("Gear/Stats/Daylight")->ReduceRemainingCountBy(60);
    runner->RunSeconds(1);
    EXPECT_TRUE(OnLocation(false).click.empty());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Crafting, ASpearAlreadyCarriedIsNotMadeAgain) {
    Begin();
    ASSERT_FALSE(HasFatalFailure());
    SetItem("Wooden Spear", 1);
    SetItem("Firewood", 6);
    const SimMove open = OnLocation(true);
    ASSERT_EQ(open.click, "Screens/Location/Actions/Craft");
    screen->Click(open.click);
    EXPECT_EQ(VisitCraftingScreen(), 0);
    EXPECT_EQ(Count("Gear/Items/Firewood"), 6);
    Counter("Gear/Stats/Daylight")->ReduceRemainingCountBy(60);
    runner->RunSeconds(1);
    // It has learnt that it carries a spear: the next hungry hour it looks for snares instead,
    // and with no rope it makes none and does not look again at this place.
    SetItem("Rope", 0);
    const SimMove snares = OnLocation(true);
    ASSERT_EQ(snares.click, "Screens/Location/Actions/Craft");
    screen->Click(snares.click);
    EXPECT_EQ(VisitCraftingScreen(), 0);
    EXPECT_EQ(Count("Gear/Items/Firewood"), 6);
    EXPECT_EQ(tallies["craft Wooden Spear"], 0);
    Counter("Gear/Stats/Daylight")->ReduceRemainingCountBy(60);
    runner->RunSeconds(1);
    EXPECT_TRUE(OnLocation(true).click.empty());
}

TEST_F(Crafting, WhenHungryARopeIsMadeIntoSnares) {
    Begin();
    ASSERT_FALSE(HasFatalFailure());
    SetItem("Firewood", 0);  // no wood for a spear
    SetItem("Snare", 0);
    int attempts = 0;
    // A spoiled try uses the rope up: each place gives another one here.
    for (int place = 0; place < 6 && Count("Gear/Items/Snare") == 0; ++place) {
        crafting.LeftPlace();
        SetItem("Rope", 1);
        const SimMove open = OnLocation(true);
        ASSERT_EQ(open.click, "Screens/Location/Actions/Craft");
        screen->Click(open.click);
        attempts += VisitCraftingScreen();
        Counter("Gear/Stats/Daylight")->ReduceRemainingCountBy(60);
        runner->RunSeconds(1);
    }
    EXPECT_EQ(Count("Gear/Items/Snare"), 2);
    EXPECT_EQ(tallies["craft Snare"], attempts);
    EXPECT_EQ(tallies["crafted Snare"], 1);
    EXPECT_TRUE(OnLocation(true).click.empty()) << "one look at the snares a place";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
