/*
 * Compares the hourly infection rule with a replay of the same random sequence, then checks that a
 * rule with no infection counter reports the gap and does not listen for hours.
 */
#include "survival/WoundInfection.h"

#include <gtest/gtest.h>

#include "survival/SurvivalTestKit.h"

namespace {

using SurvivalTest::MakeCounter;
using SurvivalTest::On;

// Replayed from a seed: an hour infects exactly when its draw of 0 to 99 is below the odds, so a
// draw equal to the odds does not.
TEST(WoundInfection, InfectsOnDrawsBelowTheOdds) {
    TestSupport::TestScene scene(808);
    auto* wound = MakeCounter(scene, "RibcageInjury", {.count = 5});
    auto* infection = MakeCounter(scene, "Infection", {.count = 0, .max = 100000});
    auto* rule = On<TarnwickGame::WoundInfection>(wound);
    rule->produceInfection = infection;
    rule->oddsOfInfectionPerHour = 10;
    scene.Start();

    // This generator stays in step only while the rule makes exactly one Range(0, 100) draw an
    // hour; an extra draw would shift the later comparisons.
    Engine::Random replay(808);
    int expected = 0;
    bool sawTheOdds = false;
    for (int hour = 0; hour < 1000; ++hour) {
        const int draw = replay.Range(0, 100);
        expected += draw < 10 ? 1 : 0;
        // If no draw were exactly 10, a rule that also infected on 10 would pass unnoticed, so the
        // test insists that one came up.
        sawTheOdds = sawTheOdds || draw == 10;
        scene.Bus().Raise("HourPassed");
        ASSERT_EQ(infection->GetRemainingCount(), expected) << "hour " << hour;
    }
    EXPECT_TRUE(sawTheOdds);
    EXPECT_EQ(wound->GetRemainingCount(), 5);
}

TEST(WoundInfection, MissingInfectionCounterIsReported) {
    TestSupport::TestScene scene;
    auto* wound = MakeCounter(scene, "RibcageInjury", {.count = 5});
    On<TarnwickGame::WoundInfection>(wound);
    scene.Start();
    EXPECT_EQ(
        scene.Errors(),
        (std::vector<std::string>{"WoundInfection is missing its setting \"produceInfection\""}));
    EXPECT_FALSE(scene.Bus().HasListeners("HourPassed"));
}

}  // namespace
