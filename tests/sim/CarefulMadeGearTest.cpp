// The careful player's pot, panel and made traps on the real content: each is made only when the
// screens show the need and the wood for it, and a made panel or trap is then used where it
// belongs: the panel fitted on the shelter screen, the trap set from the pack on the traps screen.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "sim/CarefulCrafting.h"
#include "sim/CarefulShelter.h"
#include "sim/CarefulTrapper.h"
#include "sim/SimPageGame.h"

namespace {

using TarnwickSim::CarefulCrafting;
using TarnwickSim::CarefulShelter;
using TarnwickSim::CarefulTrapper;
using TarnwickSim::SimMove;

const char* const CRAFT = "Screens/Crafting/Craft";
const char* const DAYLIGHT = "Gear/Stats/Daylight";
const int EVENING = 720 + 120;  // two hours of light left
const int MIDDAY = 720 + 360;
const int NIGHT = 300;

class MadeGear : public SimTest::SimPageGame {
protected:
    void SetItem(const std::string& item, int count) {
        Counter("Gear/Items/" + item)->SetRemainingCountTo(count);
    }
    void SetDaylight(int minutes) {
        Counter(DAYLIGHT)->SetRemainingCountTo(minutes);
        runner->RunSeconds(ContentTest::SETTLE);
    }
    // Plays a screen with the given player until its back button can no longer be pressed,
    // closing what the game shows in between; the moves it made.
    template <typename Move>
    std::map<std::string, int> Visit(const char* back, Move move) {
        std::map<std::string, int> clicks;
        for (int step = 0; step < 80; ++step) {
            runner->RunSeconds(ContentTest::SETTLE);
            if (DismissOne() || Shown("Overlays/ActionScreen/Action")) {
                continue;
            }
            if (!screen->IsClickable(back)) {
                return clicks;
            }
            const SimMove next = move();
            if (next.click.empty()) {
                runner->RunSeconds(next.waitSeconds);
                continue;
            }
            ++clicks[next.click];
            screen->Click(next.click);
        }
        ADD_FAILURE() << "the player never left " << back;
        return clicks;
    }
    // The crafting visit the location page asks for now, if any: the crafting attempts made.
    int CraftIfWanted(bool hungry) {
        const SimMove open = crafting.OnLocation(*screen, Label("Screens/Hud/Time"), hungry,
                                                 Count("Gear/Items/Firewood"));
        if (open.click.empty()) {
            return -1;
        }
        screen->Click(open.click);
        return Visit(CarefulCrafting::BACK,
                     [&] { return crafting.OnScreen(*screen, tallies); })[CRAFT];
    }
    int ShelterLevel() { return Count("Gear/Stats/Shelter Level"); }
    // The shelter screen looked at once as the evening's visit does, so that the player has
    // seen how far the shelter is.
    void LookAtShelter(int level) {
        Counter("Gear/Stats/Shelter Level")->SetRemainingCountTo(level);
        const SimMove open = shelter.OnLocation(*screen, Label("Screens/Hud/Time"), false, 1);
        ASSERT_EQ(open.click, "Screens/Location/Actions/Shelter");
        screen->Click(open.click);
        Visit(CarefulShelter::ShelterBack(), [&] {
            SimMove move = shelter.OnShelter(*screen);
            // The evening's hours of building are not what is looked at here.
            return move.click.find("/Build") != std::string::npos
                       ? SimMove::Click(CarefulShelter::ShelterBack())
                       : move;
        });
    }

    CarefulTrapper trapper;
    CarefulShelter shelter;
    CarefulCrafting crafting{&trapper, &shelter};
    std::map<std::string, int> tallies;
};

struct PotCase {
    const char* name;
    int daylight;
    int wood;
    int emptyBottles;
    bool opens;  // the crafting screen is visited for a pot
    bool tries;  // and a pot is made there
};

class BarkPot : public MadeGear, public ::testing::WithParamInterface<PotCase> {};

TEST_P(BarkPot, IsMadeInTheEveningByWaterWhenEveryBottleIsFull) {
    const PotCase c = GetParam();
    Begin();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(Shown("Screens/Location/Background/Sky/NoWater")) << "the first place has water";
    SetDaylight(c.daylight);
    SetItem("Firewood", c.wood);
    SetItem("Water Bottle", c.emptyBottles);
    const int attempts = CraftIfWanted(false);
    EXPECT_EQ(attempts >= 0, c.opens);
    EXPECT_EQ(attempts > 0, c.tries);
    if (c.tries) {
        // What the card showed afterwards: a pot made is one more empty bottle, for two wood.
        const bool made = tallies["crafted Bark Pot"] == 1;
        EXPECT_EQ(Count("Gear/Items/Water Bottle"), c.emptyBottles + (made ? 1 : 0));
        EXPECT_EQ(Count("Gear/Items/Firewood"), c.wood - (made ? 2 : 0));
    } else {
        EXPECT_EQ(Count("Gear/Items/Firewood"), c.wood);
    }
    // One look a place: the next hour asks for nothing more here.
    Counter(DAYLIGHT)->ReduceRemainingCountBy(60);
    runner->RunSeconds(1);
    EXPECT_EQ(CraftIfWanted(false), -1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Camps, BarkPot,
    ::testing::Values(PotCase{"EveningWithWood", EVENING, 4, 0, true, true},
                      PotCase{"NightWithWood", NIGHT, 3, 0, true, true},
                      PotCase{"DaylightToWalk", MIDDAY, 4, 0, false, false},
                      PotCase{"OnlyTheFiresWood", EVENING, 2, 0, false, false},
                      PotCase{"AnEmptyBottleToFillFirst", EVENING, 4, 1, true, false}),
    [](const ::testing::TestParamInfo<PotCase>& info) { return info.param.name; });

TEST_F(MadeGear, NoMoreThanTwoPotsAreMadeInAGame) {
    Begin();
    ASSERT_FALSE(HasFatalFailure());
    SetDaylight(EVENING);
    int made = 0;
    for (int place = 0; place < 12 && made < CarefulCrafting::MOST_POTS; ++place) {
        crafting.LeftPlace();
        SetItem("Firewood", 6);
        SetItem("Water Bottle", 0);  // filled at once, as on arrival
        CraftIfWanted(false);
        made = tallies["crafted Bark Pot"];
        // The next hour, with light left for the work: the night is not played here.
        SetDaylight(place % 2 == 0 ? EVENING - 60 : EVENING);
    }
    ASSERT_EQ(made, CarefulCrafting::MOST_POTS);
    crafting.LeftPlace();
    SetItem("Firewood", 6);
    SetItem("Water Bottle", 0);
    EXPECT_EQ(CraftIfWanted(false), -1);
}

struct PanelCase {
    const char* name;
    int shelterLevel;  // as the evening's look saw it; -1 for no look
    int daylight;
    int wood;
    bool made;
};

class WovenPanel : public MadeGear, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(WovenPanel, IsMadeForAnUnfinishedShelterAndFitted) {
    const PanelCase c = GetParam();
    Begin();
    ASSERT_FALSE(HasFatalFailure());
    SetDaylight(EVENING);
    SetItem("Woven Panel", 0);
    if (c.shelterLevel >= 0) {
        LookAtShelter(c.shelterLevel);
        ASSERT_FALSE(HasFatalFailure());
    }
    SetDaylight(c.daylight);
    SetItem("Firewood", c.wood);
    SetItem("Water Bottle", 1);  // no pot is wanted
    int attempts = 0;
    // A spoiled try leaves the need: the next hour tries again.
    for (int hour = 0; hour < 6 && Count("Gear/Items/Woven Panel") == 0; ++hour) {
        const int tried = CraftIfWanted(false);
        if (tried < 0) {
            break;
        }
        attempts += tried;
        SetItem("Firewood", c.wood);
        Counter(DAYLIGHT)->ReduceRemainingCountBy(60);
        runner->RunSeconds(1);
    }
    EXPECT_EQ(attempts > 0, c.made);
    if (!c.made) {
        EXPECT_EQ(tallies["craft Woven Panel"], 0);
        return;
    }
    ASSERT_EQ(Count("Gear/Items/Woven Panel"), 1);
    // The shelter screen is visited for it, whatever the hour, and the panel goes on.
    const int before = ShelterLevel();
    const SimMove open = shelter.OnLocation(*screen, Label("Screens/Hud/Time"), true, 1);
    ASSERT_EQ(open.click, "Screens/Location/Actions/Shelter");
    screen->Click(open.click);
    Visit(CarefulShelter::ShelterBack(), [&] { return shelter.OnShelter(*screen); });
    EXPECT_EQ(Count("Gear/Items/Woven Panel"), 0);
    EXPECT_GT(ShelterLevel(), before);
    std::map<std::string, int> counted;
    shelter.Count(counted);
    EXPECT_EQ(counted["panels fitted"], 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Nights, WovenPanel,
    ::testing::Values(PanelCase{"UnfinishedAtNight", 10, NIGHT, 5, true},
                      PanelCase{"UnfinishedInTheEvening", 10, EVENING, 5, true},
                      PanelCase{"GoodEnoughAlready", CarefulShelter::GOOD_ENOUGH + 10, NIGHT, 5,
                                false},
                      PanelCase{"NeverLookedAt", -1, NIGHT, 5, false},
                      PanelCase{"WoodOnlyForTheFire", 10, NIGHT, 3, false}),
    [](const ::testing::TestParamInfo<PanelCase>& info) { return info.param.name; });

struct TrapCase {
    const char* name;
    int rope;
    int bait;
    bool berriesFound;
    int wood;
    const char* made;  // the recipe tried, or "" for none
};

class MadeTrap : public MadeGear, public ::testing::WithParamInterface<TrapCase> {};

TEST_P(MadeTrap, IsMadeWhenHungryWithNoRopeAndSetFromThePack) {
    const TrapCase c = GetParam();
    Begin();
    ASSERT_FALSE(HasFatalFailure());
    SetDaylight(EVENING);
    SetItem("Snare", 0);
    SetItem("Rope", c.rope);
    SetItem("Bait", c.bait);
    SetItem("Wild Berries", c.berriesFound ? 3 : 0);
    SetItem("Deadfall Trigger", 0);
    SetItem("Bird Cage", 0);
    SetItem("Water Bottle", 1);
    SetItem("Wooden Spear", 1);  // no spear is wanted
    if (c.berriesFound) {
        crafting.Read("我找到了 野莓.");
    }
    // The first hungry hour looks at the snare's card, and with no rope on at the bait's.
    SetItem("Firewood", c.wood);
    const int snareTries = CraftIfWanted(true);
    ASSERT_GE(snareTries, 0);
    const std::string recipe = c.made;
    const std::string item = recipe.empty() ? "" : "Gear/Items/" + recipe;
    int attempts = 0;
    for (int hour = 0; hour < 6; ++hour) {
        Counter(DAYLIGHT)->ReduceRemainingCountBy(60);
        runner->RunSeconds(1);
        SetItem("Firewood", c.wood);
        const int tried = CraftIfWanted(true);
        if (tried < 0 || (!item.empty() && Count(item) > 0)) {
            break;
        }
        attempts += tried;
    }
    if (recipe.empty()) {
        EXPECT_EQ(tallies["craft Deadfall Trigger"] + tallies["craft Bird Cage"], 0);
        return;
    }
    EXPECT_GT(tallies["craft " + recipe], 0);
    ASSERT_EQ(Count(item), 1) << "made within six hungry hours";
    // At dusk, at a place that allows every kind, the traps screen sets it from the pack with no
    // wood to spare.
    for (const char* row : {"Deadfall", "Bird"}) {
        Find(std::string("Screens/Traps/Kinds/") + row)->SetActive(true);
    }
    SetItem("Firewood", 0);
    SetDaylight(720 + 30);
    const SimMove open = trapper.OnLocation(*screen, false, 0, 0);
    ASSERT_EQ(open.click, CarefulTrapper::OPEN);
    screen->Click(open.click);
    Visit(CarefulTrapper::BACK, [&] { return trapper.OnTraps(*screen); });
    EXPECT_EQ(Count(item), 0);
    std::map<std::string, int> counted;
    trapper.AddTallies(counted);
    EXPECT_EQ(counted["made traps set"], 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Packs, MadeTrap,
    ::testing::Values(TrapCase{"BaitMakesATrigger", 0, 2, false, 4, "Deadfall Trigger"},
                      TrapCase{"BerriesMakeACage", 0, 0, true, 4, "Bird Cage"},
                      TrapCase{"NoBaitNoBerries", 0, 0, false, 4, ""},
                      TrapCase{"ARopeMakesSnaresInstead", 1, 2, true, 4, ""},
                      TrapCase{"WoodOnlyForTheFire", 0, 2, true, 2, ""}),
    [](const ::testing::TestParamInfo<TrapCase>& info) { return info.param.name; });

}  // namespace
