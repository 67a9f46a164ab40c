/*
 * Drives an energy counter through time steps, food, work and rest, and compares the count after
 * them. EnergyScene links the energy rule to a shelter counter and starts the scene, so most tests
 * go straight to raising events or calling the rest methods. The last test builds its scene by
 * hand, because there the shelter has to stay unset.
 */
#include "survival/EnergyModifier.h"

#include <gtest/gtest.h>

#include <vector>

#include "survival/SurvivalTestKit.h"

namespace {

using namespace TarnwickGame;
using SurvivalTest::MakeCounter;
using SurvivalTest::On;

struct EnergyScene {
    EnergyScene(int energyCount, int shelterCount) {
        shelter = MakeCounter(scene, "Shelter", {.count = shelterCount, .low = 10, .high = 50});
        energy = MakeCounter(scene, "Energy", {.count = energyCount, .max = 1000});
        modifier = On<EnergyModifier>(energy);
        modifier->shelterLevel = shelter;
        // Comes last, because a shelterLevel that is still null at the start is logged as an
        // error.
        scene.Start();
    }
    // Built before the constructor's body runs, which makes both counters from it.
    TestSupport::TestScene scene;
    MultipleRemaining* shelter = nullptr;
    MultipleRemaining* energy = nullptr;
    EnergyModifier* modifier = nullptr;
};

// A long step takes a third of its minutes and leaves the count of short steps alone: after
// 1, 30, 1, 30, 1 the third short step is the one that costs a point.
TEST(EnergyModifier, AlternatingOneAndThirtyMinuteSteps) {
    EnergyScene s(500, 0);
    std::vector<int> seen;
    for (int minutes : {1, 30, 1, 30, 1, 30, 1}) {
        s.scene.Bus().Raise("GameTimeMinutesPassed", minutes);
        seen.push_back(s.energy->GetRemainingCount());
    }
    EXPECT_EQ(seen, (std::vector<int>{500, 490, 490, 480, 479, 469, 469}));
}

// The loop counts raises. Steps of 1 and 2 minutes are both short, and every third short step
// costs one point: 60 / 3 = 20, so 500 becomes 480.
TEST(EnergyModifier, NormalPlayLosesTwentyAnHour) {
    EnergyScene s(500, 0);
    for (int minute = 0; minute < 60; ++minute) {
        s.scene.Bus().Raise("GameTimeMinutesPassed", minute % 2 == 0 ? 1 : 2);
    }
    EXPECT_EQ(s.energy->GetRemainingCount(), 480);
    // Five minutes make a long step, which costs 5 / 3 = 1 in whole numbers.
    s.scene.Bus().Raise("GameTimeMinutesPassed", 5);
    EXPECT_EQ(s.energy->GetRemainingCount(), 479);
}

struct SpoiledCase {
    int before;
    int after;
};

class EnergyAfterSpoiledFood : public ::testing::TestWithParam<SpoiledCase> {};

TEST_P(EnergyAfterSpoiledFood, KeepsAHundredOnlyWhenAboveAHundred) {
    EnergyScene s(GetParam().before, 0);
    s.scene.Bus().Raise("AteSpoiledFood");
    EXPECT_EQ(s.energy->GetRemainingCount(), GetParam().after);
}

// The edge is strict: 101 is cut to 100, but exactly 100 falls to 0.
INSTANTIATE_TEST_SUITE_P(Table, EnergyAfterSpoiledFood,
                         ::testing::Values(SpoiledCase{100, 0}, SpoiledCase{101, 100},
                                           SpoiledCase{700, 100}, SpoiledCase{0, 0}));

TEST(EnergyModifier, FoodAndModerateWork) {
    EnergyScene s(500, 0);
    s.scene.Bus().Raise("AteSomething", 120);
    EXPECT_EQ(s.energy->GetRemainingCount(), 620);
    s.scene.Bus().Raise("DidModerateWork");
    EXPECT_EQ(s.energy->GetRemainingCount(), 619);
}

// The shelter's marks are 10 and 50. A level of 20 lies between them and gives nothing, while 50
// itself is enough: Rest adds 80 and RestBriefly 20.
TEST(EnergyModifier, RestGivesEnergyOnlyInAGreatShelter) {
    EnergyScene proper(500, 20);
    proper.modifier->Rest();
    proper.modifier->RestBriefly();
    EXPECT_EQ(proper.energy->GetRemainingCount(), 500);

    EnergyScene great(500, 50);
    great.modifier->Rest();
    EXPECT_EQ(great.energy->GetRemainingCount(), 580);
    great.modifier->RestBriefly();
    EXPECT_EQ(great.energy->GetRemainingCount(), 600);
}

TEST(EnergyModifier, MissingShelterIsReportedWithItsOwnText) {
    TestSupport::TestScene scene;
    auto* energy = MakeCounter(scene, "Energy", {.count = 500, .max = 1000});
    auto* modifier = On<EnergyModifier>(energy);
    scene.Start();
    EXPECT_EQ(scene.Errors(), (std::vector<std::string>{"shelterLevel is null"}));
    ASSERT_EQ(scene.Logged().back().context, energy->Object().Path());
    // Rest has to cope with the null shelter and add nothing. The long step after it shows both
    // that and that the rule still works: 500 - 30 / 3 = 490.
    EXPECT_NO_THROW(modifier->Rest());
    scene.Bus().Raise("GameTimeMinutesPassed", 30);
    EXPECT_EQ(energy->GetRemainingCount(), 490);
}

}  // namespace
