/*
 * Checks how venom grows by one an hour, kills, and may be reduced by a rest. VenomScene hides the
 * death screen, links it and the counter to the rule and sets up the event recording before the
 * scene starts. Growth happens while HourPassed is raised, but death follows in a later frame, so
 * a test has to run one before looking for it. Rolls are compared with a second generator on the
 * same seed.
 */
#include "survival/SnakeBiteModifier.h"

#include <gtest/gtest.h>

#include "support/EventRecorder.h"
#include "survival/SurvivalTestKit.h"

namespace {

using namespace TarnwickGame;
using SurvivalTest::MakeCounter;

struct VenomScene {
    VenomScene(int venomCount, std::uint32_t seed = 1) : scene(seed) {
        venom = MakeCounter(scene, "Venom", {.count = venomCount});
        deathScreen = scene.Object("Screens/DeathByVenom");
        // Hidden at the start, so that finding it active later proves the rule showed it.
        deathScreen->SetActive(false);
        modifier = scene.Add<SnakeBiteModifier>("VenomRules");
        modifier->snakebite = venom;
        modifier->snakebiteDeathGO = deathScreen;
        recorder.Record("eventDeathByVenom");
        scene.Start();
    }
    // Must stay declared ahead of recorder, whose initializer calls scene.Bus(). Members are built
    // in declaration order, so swapping the two would use the scene before it exists.
    TestSupport::TestScene scene;
    TestSupport::EventRecorder recorder{scene.Bus()};
    MultipleRemaining* venom;
    Engine::SceneObject* deathScreen;
    SnakeBiteModifier* modifier;
};

TEST(SnakeBiteModifier, BiteKillsAtTheFrameAfterTheSecondHourAndOnlyOnce) {
    VenomScene s(1);
    s.scene.Bus().Raise("HourPassed");
    s.scene.RunFrames(1);
    EXPECT_EQ(s.venom->GetRemainingCount(), 2);
    EXPECT_EQ(s.recorder.Count("eventDeathByVenom"), 0);

    s.scene.Bus().Raise("HourPassed");
    EXPECT_EQ(s.venom->GetRemainingCount(), 3);
    // The venom has reached 3, but the event waits for the next frame.
    EXPECT_EQ(s.recorder.Count("eventDeathByVenom"), 0);
    s.scene.RunFrames(1);
    EXPECT_EQ(s.recorder.Count("eventDeathByVenom"), 1);
    EXPECT_TRUE(s.deathScreen->ActiveSelf());
    EXPECT_TRUE(s.modifier->gameover);

    s.scene.Bus().Raise("HourPassed");
    s.scene.RunFrames(5);
    // Venom keeps growing after death, from 3 to 4, yet five more frames send no second event.
    EXPECT_EQ(s.venom->GetRemainingCount(), 4);
    EXPECT_EQ(s.recorder.Count("eventDeathByVenom"), 1);
}

TEST(SnakeBiteModifier, NoVenomDoesNotGrow) {
    VenomScene s(0);
    s.scene.Bus().Raise("HourPassed");
    EXPECT_EQ(s.venom->GetRemainingCount(), 0);
}

// The cure roll is a draw of 1 to 99 below the odds: 1 always cures with odds 2, never with 1.
struct CureCase {
    const char* name;
    int venom;
    int odds;
    const char* rest;
    int expected;
};

class VenomCureRoll : public ::testing::TestWithParam<CureCase> {};

TEST_P(VenomCureRoll, CuresTwoBelowTheOdds) {
    const CureCase& c = GetParam();
    VenomScene s(c.venom);
    s.modifier->oddsOfHealingSnakebite = c.odds;
    s.scene.Bus().Raise(c.rest);
    EXPECT_EQ(s.venom->GetRemainingCount(), c.expected);
}

// A cure takes away 2: a count of 3 leaves 1, and a count of 1 stops at 0 instead of -1. Odds of
// 100 lie above the highest draw, 99, so these rows cure whatever the seed.
INSTANTIATE_TEST_SUITE_P(
    Table, VenomCureRoll,
    ::testing::Values(CureCase{"CertainCureFromTwo", 2, 100, "StartedResting", 0},
                      CureCase{"CertainCureFromOneFloorsAtZero", 1, 100, "StartedRestingBriefly",
                               0},
                      CureCase{"CertainCureFromThree", 3, 100, "StartedResting", 1},
                      // No draw can be below 1.
                      CureCase{"OddsOfOneNeverCure", 2, 1, "StartedResting", 2}),
    [](const auto& info) { return std::string(info.param.name); });

// A rest without venom leaves the random source untouched.
TEST(SnakeBiteModifier, RestWithoutVenomDrawsNothing) {
    VenomScene s(0, 55);
    Engine::Random reference(55);
    s.scene.Bus().Raise("StartedResting");
    EXPECT_EQ(s.scene.Ctx().Rng().NextUInt(), reference.NextUInt());
}

// With the default odds of 30 the roll cures 29 times in 99: replayed from a seed, it is exactly
// the draws below 30 that cure.
TEST(SnakeBiteModifier, DefaultOddsCureOnDrawsBelowThirty) {
    VenomScene s(0, 9001);
    Engine::Random replay(9001);
    int cures = 0;
    for (int rest = 0; rest < 400; ++rest) {
        // Refilled before each rest, because a counter left at 0 by a cure would make the next
        // rest skip its draw and put the replay out of step.
        s.venom->SetRemainingCountTo(2);
        const bool expectCure = replay.Range(1, 100) < 30;
        s.scene.Bus().Raise("StartedResting");
        ASSERT_EQ(s.venom->GetRemainingCount(), expectCure ? 0 : 2) << "rest " << rest;
        cures += expectCure ? 1 : 0;
    }
    // Guards against a run without a single cure, in which the loop would only have compared 2
    // with 2.
    EXPECT_GT(cures, 0);
}

}  // namespace
