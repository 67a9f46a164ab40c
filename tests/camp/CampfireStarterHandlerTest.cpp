// Lighting the campfire: the odds of tool, rain, energy and tinder, the director's dice that
// decide, the tool that breaks on its draw, and the first minutes that come once the flame takes.
#include "camp/CampfireStarterHandler.h"

#include <gtest/gtest.h>

#include "actions/GenericActionHandler.h"
#include "camp/CampSceneKit.h"
#include "camp/CampfireStartFireTool.h"
#include "core/GameDifficulty.h"

namespace {

using TarnwickGame::CampfireStarterHandler;
using TarnwickGame::CampfireStartFireTool;

class Lighting : public ::testing::Test, public CampTest::CampScene {
protected:
    CampfireStarterHandler* Starter() { return System<CampfireStarterHandler>("Fire"); }
    CampfireStartFireTool* Tool() { return System<CampfireStartFireTool>("Matches"); }
    void Light() { Starter()->StartFireUsingTool(Tool()); }
    void SetLevel(int level) {
        System<TarnwickGame::GameDifficulty>("Difficulty")->SetCurrentDifficulty(level);
    }
    // The roll the director is about to make, drawn from a copy of the run's source.
    int NextRoll() {
        Engine::Random copy = s.ctx.Rng();
        return std::clamp(copy.Range(1, 101) - Stat("SHTF"), 1, 100);
    }
};

struct OddsCase {
    const char* name;
    int base;
    bool rain;
    int energy;  // low at 200 or less, high at 900 or more
    bool canFailIfNoEnergy;
    int odds;
};

class Odds : public Lighting, public ::testing::WithParamInterface<OddsCase> {};

TEST_P(Odds, FollowRainAndEnergy) {
    const OddsCase& c = GetParam();
    Tool()->oddsOfSuccess = c.base;
    Tool()->canFailIfNoEnergy = c.canFailIfNoEnergy;
    SetStat("Rain", c.rain ? 1 : 0);
    SetStat("Energy", c.energy);
    EXPECT_EQ(Starter()->OddsWithoutTinder(*Tool()), c.odds);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Odds,
    ::testing::Values(OddsCase{"Plain", 50, false, 500, true, 50},
                      OddsCase{"Rain", 50, true, 500, true, 30},
                      OddsCase{"Worn", 50, false, 100, true, 25},
                      OddsCase{"RainAndWorn", 50, true, 100, true, 15},
                      OddsCase{"WornButToolNeedsNoStrength", 50, true, 100, false, 30},
                      OddsCase{"Rested", 50, false, 950, true, 70},
                      // Halving truncates toward zero: -15 becomes -7.
                      OddsCase{"BelowZeroHalvesTowardZero", 5, true, 100, true, -7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lighting, TheDirectorsRollDecidesAgainstTheOdds) {
    for (int attempt = 0; attempt < 60; ++attempt) {
        SetStat("Campfire", 0);
        SetItem("Tinder", 5);
        SetItem("Matches", 5);
        const int roll = NextRoll();
        const int odds = Starter()->OddsWithoutTinder(*Tool());
        recorder.Clear();
        Light();
        s.runner.RunSeconds(2);  // the flame takes after a second and a half
        if (roll <= odds) {
            ASSERT_EQ(Stat("Campfire"), CampfireStarterHandler::FIRST_FLAME_MINUTES) << attempt;
            ASSERT_EQ(Result(), "着了");
            ASSERT_EQ(Stat("SHTF"), 0) << "a lit fire resets the bad luck";
        } else {
            ASSERT_EQ(Stat("Campfire"), 0) << attempt;
            ASSERT_EQ(Result(), "失败... ");
        }
        ASSERT_EQ(MinutesSpent(), 10);
        ASSERT_EQ(Item("Tinder"), 4);
        CloseScreens();
    }
}

TEST_F(Lighting, EachFailureMakesTheNextRollSmallerByTheLevelsStep) {
    Tool()->oddsOfSuccess = 0;  // a roll is never below 1: never lights
    SetLevel(30);
    Light();
    EXPECT_EQ(Stat("SHTF"), 4);
    Light();
    EXPECT_EQ(Stat("SHTF"), 8);
    SetLevel(10);
    Light();
    EXPECT_EQ(Stat("SHTF"), 40);
}

TEST_F(Lighting, TheFlameTakesOnlyAfterAMoment) {
    Tool()->oddsOfSuccess = 100;
    Light();
    EXPECT_EQ(Stat("Campfire"), 0);
    s.runner.RunSeconds(1.0);
    EXPECT_EQ(Stat("Campfire"), 0);
    s.runner.RunSeconds(1.0);
    EXPECT_EQ(Stat("Campfire"), 20);
    EXPECT_EQ(Item("Torch"), 1) << "the fire lights the torch when it starts to burn";
}

TEST_F(Lighting, ATinderBallIsUsedFirstAndHelps) {
    SetItem("Tinder Ball", 1);
    Tool()->oddsOfSuccess = 100;
    Light();
    EXPECT_EQ(Item("Tinder Ball"), 0);
    EXPECT_EQ(Item("Tinder"), 5);
    EXPECT_EQ(Title(), "生火 我用火球.");
    // Worn out in the rain, 50 becomes 15, and the ball makes it 35.
    Tool()->oddsOfSuccess = 50;
    SetStat("Rain", 1);
    SetStat("Energy", 100);
    EXPECT_EQ(
        Starter()->OddsWithoutTinder(*Tool()) + CampfireStarterHandler::TINDER_BALL_GIVES_ODDS, 35);
}

TEST_F(Lighting, WithoutTinderNothingIsTriedNorSpent) {
    SetItem("Tinder", 0);
    Light();
    EXPECT_TRUE(FailShown());
    EXPECT_EQ(FailText(), "我需要火种来点火");
    EXPECT_FALSE(ActionShown());
    EXPECT_EQ(Item("Matches"), 5);
    EXPECT_EQ(MinutesSpent(), 0);
    EXPECT_EQ(recorder.Count("DoingGenericAction"), 0);
}

struct BreakCase {
    const char* name;
    int level;
    int oddsOfBreaking;
    bool consumesTool;
    int toolsLeft;
};

class Breaking : public Lighting, public ::testing::WithParamInterface<BreakCase> {};

// A failing attempt with a tool that breaks on any draw at or below its odds: on the hardest
// level it breaks at once (no time passes) and a consumed one loses two in the attempt; the
// easier levels draw 100, so a tool below 100 never breaks there.
TEST_P(Breaking, OnTheBreakingDraw) {
    const BreakCase& c = GetParam();
    SetLevel(c.level);
    Tool()->oddsOfSuccess = 0;
    Tool()->oddsOfBreakingTool = c.oddsOfBreaking;
    Tool()->consumesTool = c.consumesTool;
    Light();
    EXPECT_EQ(Item("Matches"), c.toolsLeft);
    if (c.level == 30) {
        EXPECT_EQ(Result(), "失败... matches 坏了");
        EXPECT_EQ(MinutesSpent(), 0);
    } else {
        EXPECT_EQ(Result(), "失败... ");
        EXPECT_EQ(MinutesSpent(), 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Breaking,
                         ::testing::Values(BreakCase{"Extreme", 30, 100, false, 4},
                                           BreakCase{"ExtremeConsumed", 30, 100, true, 3},
                                           BreakCase{"Prepared", 10, 99, false, 5},
                                           BreakCase{"SurvivorEarly", 20, 99, false, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lighting, AnInjuringToolCostsConditionAndAProducingOneGives) {
    Tool()->causesInjuries = true;
    Tool()->producesSomething = s.Counter("Gear/Items/Hardwood");
    Light();
    EXPECT_GE(Stat("Condition"), 98);
    EXPECT_LE(Stat("Condition"), 99);
    EXPECT_EQ(Item("Hardwood"), 1);
}

}  // namespace
