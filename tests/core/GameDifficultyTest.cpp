/*
 * Checks the difficulty value: 10, 20 and 30 are the valid levels, each with its own query and
 * display word. Setting a level does not reject a bad one; the validity query tells, and asking
 * for the word throws.
 */
#include "core/GameDifficulty.h"

#include <gtest/gtest.h>

#include "engine/Error.h"

namespace {

using TarnwickGame::GameDifficulty;

TEST(GameDifficulty, OnlyTheThreeLevelsAreValid) {
    struct Case {
        int level;
        bool valid;
    };
    // The values between and beyond the levels (15 and 40) show that validity is an exact match,
    // not a range.
    for (Case c : {Case{-1, false}, Case{0, false}, Case{15, false}, Case{40, false},
                   Case{10, true}, Case{20, true}, Case{30, true}}) {
        EXPECT_EQ(GameDifficulty::ValidateDifficultyLevel(c.level), c.valid) << c.level;
        GameDifficulty d;
        d.SetCurrentDifficulty(c.level);
        EXPECT_EQ(d.IsDifficultyLevelValid(), c.valid) << c.level;
    }
}

TEST(GameDifficulty, EachLevelHasItsQueryAndWord) {
    struct Case {
        int level;
        bool camper, survivor, extreme;
        const char* text;
    };
    for (Case c :
         {Case{10, true, false, false, "PREPARED"}, Case{20, false, true, false, "SURVIVOR"},
          Case{30, false, false, true, "EXTREME"}}) {
        GameDifficulty d;
        d.SetCurrentDifficulty(c.level);
        EXPECT_EQ(d.GetCurrentDifficulty(), c.level);
        EXPECT_EQ(d.IsCamperDifficulty(), c.camper) << c.level;
        EXPECT_EQ(d.IsSurvivorDifficulty(), c.survivor) << c.level;
        EXPECT_EQ(d.IsExtremeDifficulty(), c.extreme) << c.level;
        EXPECT_EQ(d.GetDifficultyText(), c.text);
    }
}

TEST(GameDifficulty, NotSetUntilAGameSetsItAndThenHasNoWord) {
    GameDifficulty d;
    // A new object holds -1, which is itself invalid, so an unset difficulty cannot pass for a
    // real one.
    EXPECT_EQ(d.GetCurrentDifficulty(), -1);
    EXPECT_FALSE(d.IsDifficultyLevelValid());
    for (int level : {-1, 0, 25}) {
        d.SetCurrentDifficulty(level);
        // Caught by hand rather than with EXPECT_THROW because the message is compared too.
        try {
            (void)d.GetDifficultyText();
            ADD_FAILURE() << "no error for level " << level;
        } catch (const Engine::Error& e) {
            EXPECT_STREQ(e.what(), "no such difficulty level exist");
        }
    }
}

}  // namespace
