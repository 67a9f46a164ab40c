// An attempt at a recipe: the ad asked for first, the refusal that changes nothing, and each
// outcome of the draws: exhausted, made, the tool ruined, or plainly failed, with what each costs
// in materials, tools and time.
#include "inventory/CraftingRecipeHandler.h"

#include <gtest/gtest.h>

#include "inventory/CraftingSceneKit.h"

namespace {

using CraftingTest::CraftingScene;

struct OutcomeCase {
    const char* name;
    bool lowEnergy;
    int exhaustedDraw;  // 1..99, drawn only with low energy
    int successDraw;    // 1..99, -1 when the attempt never gets there
    int breakingDraw;   // 0..99, -1 when the attempt never gets there
    int wood, knife, spears, minutes;
    const char* result;
    bool completed;
};

class Outcome : public ::testing::TestWithParam<OutcomeCase> {};

// The spear: 50 odds of success, 30 of ruining the knife on a failure, 90 minutes, two wood.
TEST_P(Outcome, CostsAndGivesWhatTheDrawsSay) {
    const OutcomeCase& c = GetParam();
    CraftingScene t;
    if (c.lowEnergy) {
        t.SetItem("Energy", 100);
    }
    t.Handler()->SelectCraftingRecipe(t.Recipe("Spear"));
    t.SteerAttempt(c.lowEnergy, c.exhaustedDraw, c.successDraw, c.breakingDraw);
    t.Handler()->CraftRecipe();
    EXPECT_EQ(t.Item("Wood"), c.wood);
    EXPECT_EQ(t.Item("Knife"), c.knife);
    EXPECT_EQ(t.Item("Spear"), c.spears);
    EXPECT_EQ(t.MinutesSpent(), c.minutes);
    EXPECT_EQ(t.Title(), "削木矛");
    EXPECT_EQ(t.Result(), c.result);
    EXPECT_EQ(t.Raised("CraftingCompleted"), c.completed);
    EXPECT_EQ(t.ads, std::vector<std::string>{"ShowYS"});
    EXPECT_TRUE(t.s.errors.empty()) << t.s.errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Table, Outcome,
    ::testing::Values(
        OutcomeCase{"Made", false, 0, 50, -1, 1, 1, 1, 90, "做好了一根木矛。", true},
        OutcomeCase{"MadeAtTheFirstDraw", false, 0, 1, -1, 1, 1, 1, 90, "做好了一根木矛。", true},
        OutcomeCase{"FailedJustOverTheOdds", false, 0, 51, 30, 1, 1, 0, 90, "木头裂了。", false},
        OutcomeCase{"KnifeRuinedKeepsTheWoodAndTheTime", false, 0, 99, 29, 3, 0, 0, 0,
                    "失败... 小刀 被毁了，现在没用了.", false},
        OutcomeCase{"ExhaustedSpoilsTheWork", true, 4, -1, -1, 1, 1, 0, 90,
                    "我没有卡路里来做好这件事. 木头裂了。", false},
        // Low energy spoils the work only 4 times in 99; otherwise the attempt goes on as usual.
        OutcomeCase{"TiredButLucky", true, 5, 50, -1, 1, 1, 1, 90, "做好了一根木矛。", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Work that needs no strength is not spoiled by low energy: no exhaustion roll is made, so the
// first draw decides the success.
TEST(CraftingRecipeHandler, ARecipeThatNeedsNoStrengthIgnoresLowEnergy) {
    for (int draw : {1, 4}) {
        CraftingScene t;
        t.SetItem("Energy", 100);
        TarnwickGame::CraftingRecipe* spear = t.Recipe("Spear");
        spear->canFailIfNoEnergy = false;
        t.SteerAttempt(false, 0, draw);
        t.Handler()->CraftGivenRecipe(spear);
        EXPECT_EQ(t.Item("Spear"), 1) << draw;
        EXPECT_EQ(t.Result(), "做好了一根木矛。") << draw;
    }
}

TEST(CraftingRecipeHandler, WithoutWhatItNeedsAnAttemptSaysSoAndChangesNothing) {
    struct Case {
        const char* name;
        int knife, wood, spears;
        const char* notice;
    };
    for (const Case& c :
         {Case{"OneWoodShort", 1, 1, 0, "我需要 1 小刀, 2 木柴. 我目前有 1 小刀, 1 木柴"},
          Case{"NoKnife", 0, 3, 0, "我需要 1 小刀, 2 木柴. 我目前有 0 小刀, 3 木柴"},
          Case{"SpearAlreadyCarried", 1, 3, 1, "我需要 1 小刀, 2 木柴. 我目前有 1 小刀, 3 木柴"}}) {
        CraftingScene t;
        t.SetItem("Knife", c.knife);
        t.SetItem("Wood", c.wood);
        t.SetItem("Spear", c.spears);
        t.Handler()->CraftGivenRecipe(t.Recipe("Spear"));
        EXPECT_TRUE(t.NoticeShown()) << c.name;
        EXPECT_EQ(t.Notice(), c.notice) << c.name;
        EXPECT_EQ(t.Item("Knife"), c.knife) << c.name;
        EXPECT_EQ(t.Item("Wood"), c.wood) << c.name;
        EXPECT_EQ(t.Item("Spear"), c.spears) << c.name;
        EXPECT_EQ(t.MinutesSpent(), 0) << c.name;
        // The ad is asked for at the start of every attempt, also one refused.
        EXPECT_EQ(t.ads, std::vector<std::string>{"ShowYS"}) << c.name;
    }
}

TEST(CraftingRecipeHandler, OddsFromNinetyNineOnAlwaysSucceedAndAToolWithoutBreakingOddsStays) {
    CraftingScene t;
    TarnwickGame::CraftingRecipe* spear = t.Recipe("Spear");
    spear->oddsOfSuccess = 99;
    for (int attempt = 0; attempt < 200; ++attempt) {
        t.SetItem("Spear", 0);
        t.SetItem("Wood", 2);
        t.Handler()->CraftGivenRecipe(spear);
        ASSERT_EQ(t.Item("Spear"), 1) << "attempt " << attempt;
    }
    spear->oddsOfSuccess = 0;
    spear->oddsOfBreakingRequiredGearOnFailure = 0;
    for (int attempt = 0; attempt < 200; ++attempt) {
        t.SetItem("Wood", 2);
        t.SetItem("Spear", 0);
        t.Handler()->CraftGivenRecipe(spear);
        ASSERT_EQ(t.Item("Spear"), 0) << "attempt " << attempt;
        ASSERT_EQ(t.Item("Knife"), 1) << "attempt " << attempt;
    }
    EXPECT_EQ(t.ads.size(), 400u);
}

TEST(CraftingRecipeHandler, ShareOfSuccessesFollowsTheOddsOverManySeededAttempts) {
    CraftingScene t;
    TarnwickGame::CraftingRecipe* spear = t.Recipe("Spear");
    spear->oddsOfBreakingRequiredGearOnFailure = 0;
    const int tries = 3000;
    int made = 0;
    for (int attempt = 0; attempt < tries; ++attempt) {
        t.SetItem("Spear", 0);
        t.SetItem("Wood", 2);
        t.Handler()->CraftGivenRecipe(spear);
        made += t.Item("Spear");
    }
    // 50 in 99: about 1515 of 3000.
    EXPECT_NEAR(made, tries * 50 / 99, 90);
}

TEST(CraftingRecipeHandler, ShavingWoodAsARecipeNeedsACuttingTool) {
    CraftingScene t;
    t.Handler()->ShaveWood(t.Recipe("Bandage"));
    EXPECT_EQ(t.Item("Bandages"), 1);
    EXPECT_EQ(t.Item("Cloth"), 1);
    t.Handler()->knifeHandler = nullptr;
    t.Handler()->ShaveWood(t.Recipe("Bandage"));
    EXPECT_TRUE(t.FailShown());
    EXPECT_EQ(t.FailText(), "我需要一把刀或斧头来削木头。");
    EXPECT_EQ(t.Item("Cloth"), 1);
}

TEST(CraftingRecipeHandler, CraftingWithNothingSelectedIsAReportedFault) {
    CraftingScene t(false);
    t.Handler()->SelectCraftingRecipe(nullptr);
    EXPECT_THROW(t.Handler()->CraftRecipe(), Engine::Error);
}

}  // namespace
