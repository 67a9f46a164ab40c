// Encounters at work in the wild: the minor odds by day, energy and what already happened today,
// the major ones by level, day and distance, what an encounter takes and leaves, the mishap of
// the day, and the effects that fade hour by hour.
#include "wildlife/EncounterHandler.h"

#include <gtest/gtest.h>

#include "core/GameDifficulty.h"
#include "outcomes/OutcomesSceneKit.h"
#include "wildlife/Encounter.h"

namespace {

using TarnwickGame::EncounterHandler;
using TarnwickGame::GameDifficulty;

constexpr int PREPARED = GameDifficulty::DIFFICULTY_LEVEL_PREPARED;
constexpr int SURVIVOR = GameDifficulty::DIFFICULTY_LEVEL_SURVIVOR;
constexpr int EXTREME = GameDifficulty::DIFFICULTY_LEVEL_EXTREME;
// The scene is built with this seed, so a second Engine::Random made from it can replay the
// scene's draws in step.
constexpr std::uint32_t SEED = 11;

// Starts the scene before each test body, so the helpers change stats, items and level while the
// handlers are already listening.
class Encounters : public ::testing::Test {
protected:
    Encounters() { s.Start(); }

    void SetLevel(int level) {
        s.Get<GameDifficulty>("Systems/Difficulty")->currentDifficulty = level;
    }
    int Stat(const std::string& stat) { return s.Count("Gear/Stats/" + stat); }
    void SetStat(const std::string& stat, int count) { s.SetCount("Gear/Stats/" + stat, count); }
    int Item(const std::string& item) { return s.Count("Gear/Items/" + item); }
    void SetItem(const std::string& item, int count) { s.SetCount("Gear/Items/" + item, count); }
    // An encounter wherever its counter has moved it.
    TarnwickGame::MultipleRemaining* Occurrences(const std::string& name) {
        // An encounter that runs out moves to Used, so a fixed path would lose it after its last
        // occurrence.
        for (const char* folder : {"Encounters/Minor/", "Encounters/Major/", "Encounters/Used/"}) {
            if (auto* found = s.scene->Find(folder + name)) {
                return found->GetComponent<TarnwickGame::MultipleRemaining>();
            }
        }
        ADD_FAILURE() << "no encounter " << name;
        return nullptr;
    }
    bool InFolder(const std::string& folder, const std::string& name) {
        return s.scene->Find("Encounters/" + folder + "/" + name) != nullptr;
    }
    bool ScreenShown() { return s.Shown("Screens/Encounter"); }
    // One gathering of wood from a quiet day; true when something happened.
    bool Gather(bool freshDay = true) {
        // Hidden first, so a screen left from an earlier gathering is not taken for a new
        // encounter.
        s.At("Screens/Encounter")->SetActive(false);
        if (freshDay) {
            SetStat("Encounters Today", 0);
        }
        for (const char* name : {"Fox", "Fall"}) {
            // Setting the count back to 1 returns a used encounter to the draw; without it Fox and
            // Fall would soon run out in the long loops.
            Occurrences(name)->SetRemainingCountTo(1);
        }
        SetItem("Food", 5);
        s.ctx.Bus().Raise("CollectWoodActionHappened");
        return ScreenShown();
    }

    OutcomesTest::PlayedScene s{"encounters.jsonc", SEED};
};

struct MinorCase {
    const char* name;
    int day;
    int energy;
    bool alreadyToday;
    int odds;  // of a draw of 1 to 99; -1: no draw at all
};

class MinorOdds : public Encounters, public ::testing::WithParamInterface<MinorCase> {};

// Replayed from the seed on the easiest level, where no major encounter draws anything first.
TEST_P(MinorOdds, FollowTheDaysWhileTired) {
    const MinorCase& c = GetParam();
    SetLevel(PREPARED);
    SetStat("Days", c.day);
    SetStat("Energy", c.energy);
    // The copy must draw just what the handler draws: one number per gathering to decide and, when
    // that is low enough, a second to pick the encounter. One draw more or less on either side
    // puts the later gatherings out of step.
    Engine::Random replay(SEED);
    int happened = 0;
    for (int i = 0; i < 600; ++i) {
        // Set each round because an encounter raises it, and Gather(false) leaves it alone.
        SetStat("Encounters Today", c.alreadyToday ? 1 : 0);
        bool expected = false;
        if (c.odds >= 0) {
            expected = replay.Range(1, 100) <= c.odds;
            if (expected) {
                // The upper bound is excluded, so this gives 0 or 1, one for each of the two minor
                // encounters. Its value is not needed, only the draw.
                replay.Range(0, 2);
            }
        }
        ASSERT_EQ(Gather(false), expected) << "gathering " << i;
        happened += expected ? 1 : 0;
    }
    // With odds of 1 on a draw of 1 to 99, 600 gatherings give about six encounters, and the fixed
    // seed makes the result the same on each run.
    if (c.odds > 0) {
        EXPECT_GT(happened, 0);
    } else {
        EXPECT_EQ(happened, 0);
    }
}

// Tired, the odds equal the day (3 on day 3, 10 on day 10) and fall to 1 after an encounter that
// day. Day 2 makes no draw, while a rested survivor still draws, but against odds of 0, which no
// number from 1 up can meet.
INSTANTIATE_TEST_SUITE_P(Table, MinorOdds,
                         ::testing::Values(MinorCase{"Day2", 2, 100, false, -1},
                                           MinorCase{"Day3Tired", 3, 100, false, 3},
                                           MinorCase{"Day10Tired", 10, 100, false, 10},
                                           MinorCase{"Day10AfterOneToday", 10, 100, true, 1},
                                           MinorCase{"Day10Rested", 10, 500, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Encounters, TheOddsQueryMatchesTheRules) {
    auto* handler = s.Get<EncounterHandler>("Systems/Encounters");
    SetStat("Days", 12);
    EXPECT_EQ(handler->GetOddsOfMinorEncounter(), 12);
    SetStat("Encounters Today", 2);
    EXPECT_EQ(handler->GetOddsOfMinorEncounter(), 1);
    // High energy wins over the odds of 1 that the earlier encounters left.
    SetStat("Energy", 201);
    EXPECT_EQ(handler->GetOddsOfMinorEncounter(), 0);
}

TEST_F(Encounters, AnEncounterShowsItsTextTakesItsShareAndUsesAnOccurrence) {
    SetLevel(PREPARED);
    SetStat("Days", 90);
    auto* handler = s.Get<EncounterHandler>("Systems/Encounters");
    // Naming the encounter by hand skips the draw, so only the happening itself is tested. The fox
    // has two occurrences and takes 2 food each time, leaving 3 and then 1.
    handler->encounterToHappen =
        s.scene->Find("Encounters/Minor/Fox")->GetComponent<TarnwickGame::Encounter>();
    handler->EncounterHappens();
    EXPECT_TRUE(ScreenShown());
    EXPECT_EQ(s.Label("Screens/Encounter/Text"), "A fox got into the food.");
    EXPECT_EQ(Item("Food"), 3);
    EXPECT_EQ(Occurrences("Fox")->GetRemainingCount(), 1);
    EXPECT_EQ(Stat("Encounters Today"), 1);

    // Its last occurrence takes it out of the draw.
    handler->EncounterHappens();
    EXPECT_TRUE(InFolder("Used", "Fox"));
    EXPECT_EQ(Item("Food"), 1);
}

TEST_F(Encounters, TheFallLeavesASprainThatTiresUntilItFadesIntoABruise) {
    auto* handler = s.Get<EncounterHandler>("Systems/Encounters");
    handler->encounterToHappen =
        s.scene->Find("Encounters/Minor/Fall")->GetComponent<TarnwickGame::Encounter>();
    handler->EncounterHappens();
    EXPECT_EQ(Stat("Sprain"), 1);
    EXPECT_TRUE(InFolder("Used", "Fall"));
    // The loop stops at 90 hours and each costs 10, so 1000 energy leaves at least 100 and the sum
    // below cannot be cut short at zero.
    SetStat("Energy", 1000);
    int hours = 0;
    // The count includes the hour in which the sprain fades, and that hour is charged too: fading
    // in the fifth would leave 950.
    for (; hours < 90 && Stat("Sprain") > 0; ++hours) {
        s.ctx.Bus().Raise("HourPassed");
    }
    EXPECT_EQ(Stat("Sprain"), 0);
    EXPECT_EQ(Stat("Bruise"), 1);
    // It tired the survivor every hour it lasted, and stops doing so once gone.
    EXPECT_EQ(Stat("Energy"), 1000 - 10 * hours);
    s.ctx.Bus().Raise("HourPassed");
    EXPECT_EQ(Stat("Energy"), 1000 - 10 * hours);
}

TEST_F(Encounters, AnEncounterWithNothingToTakeCannotHappen) {
    SetItem("Food", 0);
    auto* fox = s.scene->Find("Encounters/Minor/Fox")->GetComponent<TarnwickGame::Encounter>();
    EXPECT_FALSE(fox->EncounterCanHappen());
    // One piece is enough to allow it, though the fox takes 2 when there is more.
    SetItem("Food", 1);
    EXPECT_TRUE(fox->EncounterCanHappen());
}

TEST_F(Encounters, NightfallForgetsTheDaysEncounters) {
    SetStat("Encounters Today", 3);
    s.ctx.Bus().Raise("NightBegins");
    EXPECT_EQ(Stat("Encounters Today"), 0);
}

struct MajorCase {
    const char* name;
    int level;
    int day;
    int traveled;
    int majorsBefore;
    bool possible;
};

class Major : public Encounters, public ::testing::WithParamInterface<MajorCase> {};

// Rested, so no minor encounter muddles the count: only the flood can happen.
TEST_P(Major, ComesOnlyLateAndOnlyAfterHalfTheWay) {
    const MajorCase& c = GetParam();
    SetLevel(c.level);
    SetStat("Days", c.day);
    SetStat("Energy", 900);
    SetStat("Miles Traveled", c.traveled);
    int floods = 0;
    for (int i = 0; i < 300; ++i) {
        // Each round puts back what a flood uses up: the water it empties, the count of majors it
        // raises and its single occurrence.
        SetItem("Water", 5);
        SetStat("Major Encounters", c.majorsBefore);
        Occurrences("Flood")->SetRemainingCountTo(1);
        if (Gather()) {
            ++floods;
            ASSERT_EQ(Item("Water"), 0);
            ASSERT_EQ(Stat("Major Encounters"), c.majorsBefore + 1);
            // One for the happening and one more for its being major.
            ASSERT_EQ(Stat("Encounters Today"), 2);
            ASSERT_EQ(s.Label("Screens/Encounter/Text"), "The creek rose in the night.");
        }
    }
    if (c.possible) {
        EXPECT_GT(floods, 0);
        // Fewer than 300 shows that a flood stays a matter of chance even when it is possible.
        EXPECT_LT(floods, 300);
    } else {
        EXPECT_EQ(floods, 0);
    }
}

// Pairs of cases sit on the limits: day 8 against 7 at the extreme level, 30 miles against 29, and
// day 16 against 15 once one major has happened.
INSTANTIATE_TEST_SUITE_P(Table, Major,
                         ::testing::Values(MajorCase{"SurvivorDay40", SURVIVOR, 40, 30, 0, true},
                                           MajorCase{"ExtremeDay8", EXTREME, 8, 30, 0, true},
                                           MajorCase{"ExtremeDay7", EXTREME, 7, 30, 0, false},
                                           MajorCase{"PreparedNever", PREPARED, 40, 30, 0, false},
                                           MajorCase{"BeforeHalfTheWay", SURVIVOR, 40, 29, 0,
                                                     false},
                                           // A second one waits for at least day 16.
                                           MajorCase{"SecondOnDay15", SURVIVOR, 15, 30, 1, false},
                                           MajorCase{"SecondOnDay16", SURVIVOR, 16, 30, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Encounters, AMajorEncounterWithNothingToTakeLetsAMinorOneHappen) {
    SetLevel(EXTREME);
    SetStat("Days", 40);
    SetStat("Miles Traveled", 30);
    // Gather refills food but not water, so the flood has nothing to take for the whole loop.
    SetItem("Water", 0);
    int minors = 0;
    for (int i = 0; i < 300; ++i) {
        minors += Gather() ? 1 : 0;
        ASSERT_EQ(Occurrences("Flood")->GetRemainingCount(), 1);
        ASSERT_EQ(Stat("Major Encounters"), 0);
    }
    EXPECT_GT(minors, 0);
}

class Mishaps : public Encounters {
protected:
    bool Forage() {
        s.At("Screens/Mishap")->SetActive(false);
        s.ctx.Bus().Raise("DidForageAction");
        return s.Shown("Screens/Mishap");
    }
};

// Mishaps Today holds what is still allowed, not what has happened: a mishap leaves it at 0 and
// DayBegins sets it to 1. While it is 0, foraging brings none.
TEST_F(Mishaps, HappenAtMostOnceADay) {
    int tries = 0;
    // Mishaps come by chance, so this forages until one happens; tries counts the misses, and 100
    // of them fail the test.
    while (!Forage() && tries < 100) {
        ++tries;
    }
    ASSERT_LT(tries, 100);
    EXPECT_EQ(Item("Water"), 4);
    EXPECT_EQ(s.Label("Screens/Mishap/Description"), "The bottle slipped from my hand.");
    EXPECT_EQ(s.Label("Screens/Mishap/Lost"), "LOST Water");
    EXPECT_EQ(s.Count("Mishaps/Dropped Bottle"), 8);
    EXPECT_EQ(Stat("Mishaps Today"), 0);
    for (int i = 0; i < 100; ++i) {
        ASSERT_FALSE(Forage());
    }
    EXPECT_EQ(Item("Water"), 4);

    s.ctx.Bus().Raise("DayBegins");
    EXPECT_EQ(Stat("Mishaps Today"), 1);
    tries = 0;
    while (!Forage() && tries < 100) {
        ++tries;
    }
    EXPECT_LT(tries, 100);
    EXPECT_EQ(Item("Water"), 3);
}

struct EnergyCase {
    const char* name;
    int energy;
    int lowestShare;  // percent of forages that meet the mishap
    int highestShare;
};

class MishapOdds : public Mishaps, public ::testing::WithParamInterface<EnergyCase> {};

// The odds are the share of the energy bar that is spent.
TEST_P(MishapOdds, GrowAsTheEnergyFalls) {
    const EnergyCase& c = GetParam();
    SetStat("Energy", c.energy);
    int met = 0;
    for (int i = 0; i < 400; ++i) {
        // Allows a mishap again in each round; otherwise the first would bar the rest.
        SetStat("Mishaps Today", 1);
        SetItem("Water", 5);
        met += Forage() ? 1 : 0;
    }
    // Multiplied out to stay in whole numbers: at half energy, 42 to 58 percent of 400 forages
    // means 168 to 232 mishaps around an expected 200.
    EXPECT_GE(met * 100, c.lowestShare * 400);
    EXPECT_LE(met * 100, c.highestShare * 400);
}

INSTANTIATE_TEST_SUITE_P(Table, MishapOdds,
                         ::testing::Values(EnergyCase{"Full", 1000, 0, 0},
                                           EnergyCase{"Half", 500, 42, 58},
                                           EnergyCase{"Empty", 0, 99, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Encounters, AFadedEffectDrawsNothing) {
    Engine::Random reference(SEED);
    s.ctx.Bus().Raise("HourPassed");
    // The scene's generator can match a fresh one only if neither the start nor this hour has
    // drawn from it.
    EXPECT_EQ(s.ctx.Rng().NextUInt(), reference.NextUInt());
}

}  // namespace
