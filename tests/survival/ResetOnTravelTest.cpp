/*
 * Checks the value a counter takes on StartedWalking: a draw from setValueToMin to setValueToMax,
 * cut to the counter's maximum and then shifted by the modifier of the current difficulty. The
 * rule is linked and filled in before the scene starts, and the level is set afterwards. Equal
 * bounds fix the draw where a test wants one exact result; otherwise many walks collect the
 * possible ones.
 */
#include "survival/ResetOnTravel.h"

#include <gtest/gtest.h>

#include <set>

#include "core/GameDifficulty.h"
#include "survival/SurvivalTestKit.h"

namespace {

using SurvivalTest::MakeCounter;
using SurvivalTest::On;
using TarnwickGame::GameDifficulty;
using TarnwickGame::ResetOnTravel;

struct Level {
    int level;
    int expected;  // count after walking from a reset value of 5
};

class ResetOnTravelAtLevel : public ::testing::TestWithParam<Level> {};

// Each level adds only its own modifier; an unset level adds none of them.
TEST_P(ResetOnTravelAtLevel, AddsTheModifierOfTheCurrentLevelOnly) {
    TestSupport::TestScene scene;
    auto* difficulty = scene.Add<GameDifficulty>("Difficulty");
    auto* counter = MakeCounter(scene, "Sticks", {.count = 9, .max = 20});
    auto* reset = On<ResetOnTravel>(counter);
    reset->difficulty = difficulty;
    // Equal bounds make every draw 5, and the starting count of 9 plays no part in the result.
    reset->setValueToMin = 5;
    reset->setValueToMax = 5;
    reset->modifyOnDifficultyLevelOne = 3;
    reset->modifyOnDifficultyLevelTwo = 1;
    reset->modifyOnDifficultyLevelThree = -2;
    scene.Start();
    difficulty->SetCurrentDifficulty(GetParam().level);

    scene.Bus().Raise("StartedWalking");
    EXPECT_EQ(counter->GetRemainingCount(), GetParam().expected);
}

// Level 10 gives 5 + 3 = 8, level 20 gives 5 + 1 = 6 and level 30 gives 5 - 2 = 3. The values -1
// and 15 match no level and leave 5; 15 shows that a level is matched exactly and not as a
// threshold.
INSTANTIATE_TEST_SUITE_P(Levels, ResetOnTravelAtLevel,
                         ::testing::Values(Level{10, 8}, Level{20, 6}, Level{30, 3}, Level{-1, 5},
                                           Level{15, 5}));

// A draw of the upper bound 5 is cut to the maximum 4 before the second-level -1 applies.
TEST(ResetOnTravel, DrawIsCutToTheMaximumBeforeTheModifier) {
    TestSupport::TestScene scene(777);
    auto* difficulty = scene.Add<GameDifficulty>("Difficulty");
    auto* counter = MakeCounter(scene, "Sticks", {.count = 0, .max = 4});
    auto* reset = On<ResetOnTravel>(counter);
    reset->difficulty = difficulty;
    reset->setValueToMin = 3;
    reset->setValueToMax = 5;
    reset->modifyOnDifficultyLevelTwo = -1;
    reset->modifyOnDifficultyLevelThree = 0;
    scene.Start();
    difficulty->SetCurrentDifficulty(GameDifficulty::DIFFICULTY_LEVEL_SURVIVOR);

    std::set<int> seen;
    for (int walk = 0; walk < 200; ++walk) {
        scene.Bus().Raise("StartedWalking");
        seen.insert(counter->GetRemainingCount());
    }
    // Draws of 3, 4 and 5 are cut to 3, 4 and 4 and end as 2, 3 and 3. With the modifier applied
    // before the cut, a draw of 5 would end as 4 and appear in the set.
    EXPECT_EQ(seen, (std::set<int>{2, 3}));
}

TEST(ResetOnTravel, UnsetThirdLevelModifierWarnsOnceAndAlwaysEndsAtZero) {
    TestSupport::TestScene scene;
    auto* difficulty = scene.Add<GameDifficulty>("Difficulty");
    auto* counter = MakeCounter(scene, "Rations", {.count = 7, .max = 10});
    auto* reset = On<ResetOnTravel>(counter);
    reset->difficulty = difficulty;
    reset->setValueToMin = 1;
    reset->setValueToMax = 10;
    scene.Start();
    difficulty->SetCurrentDifficulty(GameDifficulty::DIFFICULTY_LEVEL_EXTREME);

    for (int walk = 0; walk < 5; ++walk) {
        scene.Bus().Raise("StartedWalking");
        // The lowest draw is 1, so a zero after every walk comes from the modifier left unset and
        // not from the draw.
        EXPECT_EQ(counter->GetRemainingCount(), 0);
    }
    EXPECT_EQ(scene.Warnings(),
              (std::vector<std::string>{"difficulty level 3 modifier is bad: Rations"}));
    EXPECT_TRUE(scene.Errors().empty());
}

TEST(ResetOnTravel, MissingDifficultyIsLoggedAndTheResetStillHappens) {
    TestSupport::TestScene scene;
    auto* counter = MakeCounter(scene, "Rations", {.count = 7, .max = 10});
    auto* reset = On<ResetOnTravel>(counter);
    reset->modifyOnDifficultyLevelThree = 0;
    scene.Start();

    // The error is present before the first walk and consists of the counter's name alone.
    EXPECT_EQ(scene.Errors(), (std::vector<std::string>{"Rations"}));
    scene.Bus().Raise("StartedWalking");
    // The bounds keep their defaults, which give 1 here, and without a difficulty no modifier is
    // added.
    EXPECT_EQ(counter->GetRemainingCount(), 1);
}

}  // namespace
