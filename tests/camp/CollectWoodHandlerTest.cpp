// Gathering wood by day, by night with a light and in the dark: the amounts each gives, the
// hardwood found now and then, and the flashlight and axe that give up after enough use.
#include "camp/CollectWoodHandler.h"

#include <gtest/gtest.h>

#include <climits>

#include "camp/CampSceneKit.h"

namespace {

using TarnwickGame::CollectWoodHandler;

constexpr int DAY = 1000;  // daylight minutes left: above 720 is day
constexpr int NIGHT = 500;

class Wood : public ::testing::Test, public CampTest::CampScene {
protected:
    CollectWoodHandler* Handler() { return System<CollectWoodHandler>("Wood"); }
    // Gathers once and returns the pieces added.
    int Gather() {
        const int before = Item("Firewood");
        // Events are cleared before each attempt, so after Gather returns the recorder tells of
        // that one attempt. The title and result can still be read although the screens are
        // closed.
        recorder.Clear();
        Handler()->CollectWood();
        CloseScreens();
        return Item("Firewood") - before;
    }
};

struct AmountCase {
    const char* name;
    int daylight;
    bool axe;
    bool light;
    int energy;
    int least;
    int most;
    const char* title;
};

class Amounts : public Wood, public ::testing::WithParamInterface<AmountCase> {};

// Requiring the smallest and the largest of 300 amounts to equal the table's ends proves two
// things: no amount fell outside the range, and both ends do come up.
TEST_P(Amounts, StayInTheirRangeAndReachBothEnds) {
    const AmountCase& c = GetParam();
    SetStat("Daylight", c.daylight);
    SetItem("Axe", c.axe ? 1 : 0);
    SetItem("Flashlight", c.light ? 1 : 0);
    SetStat("Energy", c.energy);
    // Starting from the opposite extremes makes the first amount set both.
    int least = INT_MAX;
    int most = INT_MIN;
    for (int i = 0; i < 300; ++i) {
        SetItem("Firewood", 0);
        const int gathered = Gather();
        least = std::min(least, gathered);
        most = std::max(most, gathered);
        ASSERT_EQ(Title(), c.title);
        ASSERT_EQ(MinutesSpent(), CollectWoodHandler::GATHERING_MINUTES);
        ASSERT_EQ(recorder.Count("CollectWoodActionHappened"), 1);
    }
    EXPECT_EQ(least, c.least);
    EXPECT_EQ(most, c.most);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Amounts,
    ::testing::Values(
        AmountCase{"Day", DAY, false, false, 500, 2, 3, "收集木材"},
        AmountCase{"DayWithAxe", DAY, true, false, 500, 3, 5, "收集木材"},
        AmountCase{"NightWithLight", NIGHT, false, true, 500, 0, 2, "在黑暗中收集木材"},
        AmountCase{"NightWithLightRested", NIGHT, false, true, 950, 0, 3, "在黑暗中收集木材"},
        // The axe adds one to whatever was found, never to nothing.
        AmountCase{"NightWithLightAndAxe", NIGHT, true, true, 500, 0, 3, "在黑暗中收集木材"},
        AmountCase{"Dark", NIGHT, false, false, 500, 0, 1, "在黑暗中收集木材"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Wood, TheDayTextShowsExactlyWhatWasAdded) {
    SetItem("Axe", 1);
    const int gathered = Gather();
    // rfind from position 0 matches at the very start or not at all. Text after this opening is
    // left open, since an attempt can have more to tell.
    EXPECT_EQ(Result().rfind("用斧头收集木材 (" + std::to_string(gathered) + "). ", 0), 0u)
        << Result();
    EXPECT_EQ(recorder.Count("CompletedHeavyWork"), 1);
}

TEST_F(Wood, TheLightIsNamedAtNight) {
    SetStat("Daylight", NIGHT);
    SetItem("Torch", 1);
    int found = 0;
    // A night attempt may find nothing, so this tries up to 40 times and checks the empty-handed
    // text on the way. The last attempt is the one whose text and events are checked below.
    for (int i = 0; i < 40; ++i) {
        found = Gather();
        if (found > 0) {
            break;
        }
        EXPECT_EQ(Result(),
                  "I have 火把 但是这里太暗了。除了一些腐烂的树枝什么也没找到，就把它们扔掉了.");
    }
    ASSERT_GT(found, 0);
    EXPECT_EQ(Result(),
              "在黑暗中寻找木材很难。幸好我有 火把. 我收集木材 (" + std::to_string(found) + "). ");
    EXPECT_EQ(recorder.Count("CollectWoodActionInDarknessHappened"), 1);
}

TEST_F(Wood, HardwoodIsFoundEvenWhereNoneIsLeft) {
    int found = 0;
    // At 10 in 100, a thousand attempts give about 100 finds with a standard deviation near 9.5,
    // so the bounds of 60 and 140 lie more than four deviations away.
    for (int i = 0; i < 1000; ++i) {
        Gather();
    }
    found = Item("Hardwood");
    EXPECT_GT(found, 60);  // 10 in 100
    EXPECT_LT(found, 140);
    // The finds above did not push the count of what is left below zero.
    EXPECT_EQ(Stat("Hardwood Left"), 0);
    SetStat("Hardwood Left", 5);
    SetItem("Hardwood", 0);
    for (int i = 0; i < 200; ++i) {
        Gather();
    }
    // Each find takes one from what is left until that is used up: three finds would leave 2, and
    // five or more leave 0.
    EXPECT_EQ(Stat("Hardwood Left"), 5 - std::min(5, Item("Hardwood")));
}

TEST_F(Wood, TheFlashlightDiesOnlyAfterTenAttemptsInTheDark) {
    SetStat("Daylight", NIGHT);
    SetItem("Flashlight", 1);
    // The attempts are set by hand, one short of the ten at which the light may die.
    SetStat("Attempts In The Dark", 9);
    for (int i = 0; i < 200; ++i) {
        Gather();
        ASSERT_EQ(recorder.Count("FlashlightBatteriesDepleted"), 0);
    }
    SetStat("Attempts In The Dark", 10);
    // The light dies by chance, so this repeats until it does, and the limit of 2000 ends the loop
    // if it never does. CollectWood is called directly so that the failure is read before the
    // screens close.
    for (int i = 0; i < 2000 && recorder.Count("FlashlightBatteriesDepleted") == 0; ++i) {
        const int before = Item("Firewood");
        recorder.Clear();
        Handler()->CollectWood();
        if (recorder.Count("FlashlightBatteriesDepleted") == 1) {
            EXPECT_EQ(FailText(), "手电筒电池耗尽。现在没用了。");
            // The light dies before anything is gathered: no wood, no minutes, and the attempt is
            // not announced as one.
            EXPECT_EQ(Item("Firewood"), before);
            EXPECT_EQ(MinutesSpent(), 0);
            EXPECT_EQ(recorder.Count("CollectWoodActionHappened"), 0);
        }
        CloseScreens();
    }
    EXPECT_EQ(recorder.Count("FlashlightBatteriesDepleted"), 1);
}

TEST_F(Wood, TheAxeBreaksAfterTwentyAttemptsAndKeepsTheHoursWood) {
    SetItem("Axe", 1);
    SetStat("Attempts", 20);
    for (int i = 0; i < 2000 && recorder.Count("BrokeAxe") == 0; ++i) {
        const int before = Item("Firewood");
        recorder.Clear();
        Handler()->CollectWood();
        if (recorder.Count("BrokeAxe") == 1) {
            EXPECT_EQ(FailText(), "... 这还不是全部。我的 斧头 打破了现在没用了");
            // Unlike the flashlight, the axe breaks once the work is done, so the wood and the 60
            // minutes stand. The two events that normally follow an attempt are still held back.
            EXPECT_GT(Item("Firewood"), before);
            EXPECT_EQ(MinutesSpent(), 60);
            EXPECT_EQ(recorder.Count("CollectWoodActionHappened"), 0);
            EXPECT_EQ(recorder.Count("CompletedHeavyWork"), 0);
        }
        CloseScreens();
    }
    // The recorder is cleared at each turn, so this holds the last attempt and fails if the loop
    // ran out of tries.
    EXPECT_EQ(recorder.Count("BrokeAxe"), 1);
}

}  // namespace
