/*
 * Raises "CompletedHeavyWork" on a survivor with given calories and body heat, and checks whether
 * the handler sends "PassedOutDueHeavyWork". The table uses odds that settle the roll beforehand,
 * so it tests the danger condition alone and also checks the screen. The last test runs the
 * default odds against a second generator with the same seed, which predicts each roll.
 */
#include "survival/PassingOutHandler.h"

#include <gtest/gtest.h>

#include "support/EventRecorder.h"
#include "survival/SurvivalTestKit.h"

namespace {

using namespace TarnwickGame;
using SurvivalTest::MakeCounter;

struct Case {
    const char* name;
    int calories;
    int bodyheat;
    int odds;
    bool collapses;
};

class CollapseRoll : public ::testing::TestWithParam<Case> {};

// The draw is 1 to 99 and collapses at most at the odds: odds 99 always, odds 0 never.
TEST_P(CollapseRoll, CollapsesOnlyWhenInDangerAndTheRollHits) {
    const Case& c = GetParam();
    TestSupport::TestScene scene;
    auto* calories = MakeCounter(scene, "Calories", {.count = c.calories});
    auto* bodyheat = MakeCounter(scene, "BodyHeat", {.count = c.bodyheat, .max = 1000});
    auto* screen = scene.Object("Screens/PassingOut");
    // Hidden beforehand, so that an active screen at the end can only come from the collapse.
    screen->SetActive(false);
    auto* handler = scene.Add<PassingOutHandler>("Collapse");
    handler->calories = calories;
    handler->bodyheat = bodyheat;
    handler->oddsOfCollapsing = c.odds;
    handler->passingOutGO = screen;
    TestSupport::EventRecorder recorder(scene.Bus());
    recorder.Record("PassedOutDueHeavyWork");
    scene.Start();

    scene.Bus().Raise("CompletedHeavyWork");
    EXPECT_EQ(recorder.Count("PassedOutDueHeavyWork"), c.collapses ? 1 : 0);
    EXPECT_EQ(screen->ActiveSelf(), c.collapses);
}

// Both conditions are needed. Body heat of 100 is still cold enough and 101 is not; calories must
// be exactly 0, so neither 1 nor -1 counts as empty.
INSTANTIATE_TEST_SUITE_P(Table, CollapseRoll,
                         ::testing::Values(Case{"EmptyAndColdCertainRoll", 0, 100, 99, true},
                                           Case{"EmptyAndFrozenCertainRoll", 0, 0, 99, true},
                                           Case{"WarmEnough", 0, 101, 99, false},
                                           Case{"HasCalories", 1, 0, 99, false},
                                           Case{"NegativeCaloriesAreNotEmpty", -1, 0, 99, false},
                                           Case{"ZeroOddsNeverCollapse", 0, 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Replayed from a seed: the collapse comes exactly on the draws at most the odds, the draw equal
// to the odds included.
TEST(PassingOutHandler, RollAtTheOddsCollapses) {
    TestSupport::TestScene scene(321);
    auto* calories = MakeCounter(scene, "Calories", {.count = 0});
    auto* bodyheat = MakeCounter(scene, "BodyHeat", {.count = 50, .max = 1000});
    auto* handler = scene.Add<PassingOutHandler>("Collapse");
    handler->calories = calories;
    // The odds are left at their default here, and the loop below expects that to be 50.
    handler->bodyheat = bodyheat;
    handler->passingOutGO = scene.Object("Screen");
    TestSupport::EventRecorder recorder(scene.Bus());
    recorder.Record("PassedOutDueHeavyWork");
    scene.Start();

    // Stays in step with the scene's generator only while the handler makes one draw of the same
    // range for each raise; an extra draw would shift all later predictions.
    Engine::Random replay(321);
    int expected = 0;
    bool sawTheOdds = false;
    for (int work = 0; work < 500; ++work) {
        const int draw = replay.Range(1, 100);
        expected += draw <= 50 ? 1 : 0;
        sawTheOdds = sawTheOdds || draw == 50;
        scene.Bus().Raise("CompletedHeavyWork");
        // Stops at the first mismatch, because the counts are running totals and one wrong roll
        // would spoil those after it.
        ASSERT_EQ(recorder.Count("PassedOutDueHeavyWork"), expected) << "work " << work;
    }
    // Without a draw of exactly 50 the loop could not tell "at most" from "below", so the seed has
    // to produce one.
    EXPECT_TRUE(sawTheOdds);
}

}  // namespace
