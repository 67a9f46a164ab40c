/*
 * Pins down how the director turns difficulty, miles walked and left, days survived and bad luck
 * into dice rolls, distances, trap hours and starting gear. A typical case builds a fresh
 * Director, starts its scene, writes the counters directly, then calls a method or raises an
 * event. Random results are judged over many draws through Sample and Rate, on a seeded generator
 * that keeps runs repeatable. NewGameGear builds on the same setup and adds groups of gear.
 */
#include "wildlife/AIDirector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameDifficulty.h"
#include "core/MultipleRemaining.h"
#include "engine/Error.h"
#include "gamestate/AddOneRandomStartingGear.h"
#include "gamestate/IncreaseStartingGear.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::AddOneRandomStartingGear;
using TarnwickGame::AIDirector;
using TarnwickGame::GameDifficulty;
using TarnwickGame::IncreaseStartingGear;
using TarnwickGame::MultipleRemaining;

// The levels the director knows. The tests use 15, which lies between two of them, as a level it
// does not.
constexpr int PREPARED = 10;
constexpr int SURVIVOR = 20;
constexpr int EXTREME = 30;
// Enough draws for both ends of a range of 100 values to turn up. For a chance near one half the
// standard error is about 0.0035, so the tolerance of 0.012 used below is a little over three of
// them.
constexpr int DRAWS = 20000;

// Used for failure messages. Anything other than the first two levels is called EXTREME, so
// unknown levels are printed as numbers instead.
const char* LevelName(int level) {
    return level == PREPARED ? "PREPARED" : level == SURVIVOR ? "SURVIVOR" : "EXTREME";
}

// A director wired to its counters in a live scene, seeded so every run draws the same numbers.
class Director {
public:
    // Leaves the scene unstarted so that a test can still add or change wiring; each test calls
    // Start itself.
    explicit Director(int level = SURVIVOR, std::uint32_t seed = 777) : scene(seed) {
        difficulty = scene.Add<GameDifficulty>("Systems/Difficulty");
        difficulty->SetCurrentDifficulty(level);
        traveled = Counter("Gear/Miles Traveled", 1000);
        fromSafety = Counter("Gear/Miles From Safety", 1000);
        toGreatLocation = Counter("Gear/Miles To Great Location", 100);
        trapHours = Counter("Gear/Trap Hours", 500);
        days = Counter("Gear/Days", 1000);
        badLuck = Counter("Gear/SHTF", 200);
        director = scene.Add<AIDirector>("Systems/AIDirector");
        director->gameDifficulty = difficulty;
        director->milesTraveled = traveled;
        director->milesFromSafety = fromSafety;
        director->milesToNextGreatLocation = toGreatLocation;
        director->hoursMustPassBeforeTrapCanTrigger = trapHours;
        director->daysSurvived = days;
        director->SHTFmodifier = badLuck;
        // With 0 miles walked and 100 left, a new Director is in the early phase until a test says
        // otherwise.
        fromSafety->remainingCount = 100;
    }

    // Adds a counter with its own maximum and leaves the count alone. The scene owns the component
    // and the caller only borrows the pointer.
    MultipleRemaining* Counter(const std::string& path, int max) {
        auto* counter = scene.Add<MultipleRemaining>(path);
        counter->remainingMax = max;
        return counter;
    }

    // Switches the phase through miles alone: 101 walked against 100 left is just past the
    // boundary. The day counter is untouched, so a day above 20 would keep the game late whatever
    // is passed here.
    void SetLate(bool late) {
        traveled->remainingCount = late ? 101 : 0;
        fromSafety->remainingCount = 100;
    }

    TestSupport::TestScene scene;
    GameDifficulty* difficulty;
    MultipleRemaining* traveled;
    MultipleRemaining* fromSafety;
    MultipleRemaining* toGreatLocation;
    MultipleRemaining* trapHours;
    MultipleRemaining* days;
    MultipleRemaining* badLuck;
    AIDirector* director;
};

// The starting limits lie far outside the values drawn here, so the first draw replaces both.
struct Spread {
    int min = 1 << 30;
    int max = -(1 << 30);
    double mean = 0;
};

// Calls draw DRAWS times and keeps the extremes and the mean. Each call may change the director,
// so a draw that resets a counter and reads it back works too.
template <class Draw>
Spread Sample(Draw draw) {
    Spread s;
    double sum = 0;
    for (int i = 0; i < DRAWS; ++i) {
        const int v = draw();
        s.min = std::min(s.min, v);
        s.max = std::max(s.max, v);
        sum += v;
    }
    s.mean = sum / DRAWS;
    return s;
}

// Returns the share of DRAWS calls that came out true. A rate of exactly 0 or 1 means that not one
// call differed.
template <class Roll>
double Rate(Roll roll) {
    int hits = 0;
    for (int i = 0; i < DRAWS; ++i) {
        hits += roll() ? 1 : 0;
    }
    return static_cast<double>(hits) / DRAWS;
}

TEST(AIDirector, LatePhaseBeginsWhenMilesWalkedPassMilesLeftOrAfterDayTwenty) {
    struct Case {
        int traveled, fromSafety, days;
        bool late;
    };
    // Both comparisons are strict: 10 walked with 10 left is still early, and so is day 20, while
    // 11 miles or day 21 tips it over. Either condition is enough alone.
    for (Case c : {Case{11, 10, 0, true}, Case{10, 10, 0, false}, Case{0, 100, 21, true},
                   Case{0, 100, 20, false}, Case{9, 10, 20, false}}) {
        Director d;
        d.scene.Start();
        d.traveled->remainingCount = c.traveled;
        d.fromSafety->remainingCount = c.fromSafety;
        d.days->remainingCount = c.days;
        EXPECT_EQ(d.director->IsLateGame(), c.late)
            << c.traveled << " walked, " << c.fromSafety << " left, day " << c.days;
    }
}

TEST(AIDirector, HuntingHitChanceIsOddsInOneHundredOneHalvedInTheLatePhase) {
    struct Case {
        bool late;
        int odds;
        double rate;
    };
    for (int level : {PREPARED, SURVIVOR, EXTREME}) {
        // The early roll has 101 equally likely outcomes and the late one 201. Odds of 50
        // therefore hit 50/101 of the time, about 0.495, while 101 always hits early but only
        // about half the time late.
        for (Case c :
             {Case{false, 0, 0.0}, Case{false, 101, 1.0}, Case{false, 50, 50.0 / 101},
              Case{false, 100, 100.0 / 101}, Case{true, 0, 0.0}, Case{true, 101, 101.0 / 201},
              Case{true, 201, 1.0}, Case{true, 200, 200.0 / 201}}) {
            Director d(level);
            d.scene.Start();
            d.SetLate(c.late);
            const double rate = Rate([&] { return d.director->RollHuntingDice(c.odds); });
            const std::string where = std::string(LevelName(level)) +
                                      (c.late ? " late" : " early") + " odds " +
                                      std::to_string(c.odds);
            // Impossible and certain rolls are compared exactly, since a single exception in 20000
            // draws would already be wrong.
            if (c.rate == 0.0 || c.rate == 1.0) {
                EXPECT_EQ(rate, c.rate) << where;
            } else {
                EXPECT_NEAR(rate, c.rate, 0.012) << where;
                // The tolerance alone would accept a certain hit where 100/101 or 200/201 is
                // meant, as both lie within 0.012 of 1, so at least one miss is demanded.
                EXPECT_LT(rate, 1.0) << where;
            }
        }
    }
}

TEST(AIDirector, FireRollIsLoweredByBadLuckAndStaysWithinOneToHundred) {
    struct Case {
        int badLuck;
        int min, max;
    };
    // Bad luck is taken off a roll of 1 to 100 and the result is held at 1 or more. With 30 the
    // highest roll is 100 - 30 = 70; with 150 each roll would be negative and becomes 1.
    for (Case c : {Case{0, 1, 100}, Case{30, 1, 70}, Case{99, 1, 1}, Case{150, 1, 1}}) {
        Director d;
        d.scene.Start();
        d.badLuck->remainingCount = c.badLuck;
        const Spread s = Sample([&] { return d.director->RollD100SmallIsGood(); });
        EXPECT_EQ(s.min, c.min) << "bad luck " << c.badLuck;
        EXPECT_EQ(s.max, c.max) << "bad luck " << c.badLuck;
    }
}

TEST(AIDirector, BreakingRollIsSparedOnEasierLevelsYetAlwaysDrawsOnce) {
    struct Case {
        int level;
        bool late;
        bool spared;  // always 100
    };
    for (Case c :
         {Case{PREPARED, false, true}, Case{PREPARED, true, true}, Case{SURVIVOR, false, true},
          Case{SURVIVOR, true, false}, Case{EXTREME, false, false}, Case{EXTREME, true, false}}) {
        Director d(c.level);
        d.scene.Start();
        d.SetLate(c.late);
        const std::string where = std::string(LevelName(c.level)) + (c.late ? " late" : " early");

        // Copies the generator so that the next roll can be predicted without advancing the
        // director's own.
        Engine::Random expected = d.scene.Ctx().Rng();
        // The upper bound is exclusive, so this covers 1 to 100.
        const int drawn = expected.Range(1, 101);
        const int answer = d.director->RollD100ForBreakingItemSmallBad();
        EXPECT_EQ(answer, c.spared ? 100 : drawn) << where;
        // Equal next values show that the director drew exactly once, even where it answers a
        // fixed 100. Skipping the draw on spared levels would shift later random results.
        EXPECT_EQ(d.scene.Ctx().Rng().NextUInt(), expected.NextUInt()) << where;

        const Spread s = Sample([&] { return d.director->RollD100ForBreakingItemSmallBad(); });
        EXPECT_EQ(s.min, c.spared ? 100 : 1) << where;
        EXPECT_EQ(s.max, 100) << where;
    }
}

TEST(AIDirector, BadLuckGrowsFasterOnEasierLevelsHalvedLateAndCapped) {
    struct Case {
        int level;
        bool late;
        int step;
    };
    for (Case c : {Case{PREPARED, false, 32}, Case{SURVIVOR, false, 8}, Case{EXTREME, false, 4},
                   Case{PREPARED, true, 16}, Case{SURVIVOR, true, 4}, Case{EXTREME, true, 2}}) {
        Director d(c.level);
        d.scene.Start();
        d.SetLate(c.late);
        // Lowered from 200 so that the cap is reached soon. The smallest step is 2, so 32 calls
        // would add 64 without it.
        d.badLuck->remainingMax = 40;
        const std::string where = std::string(LevelName(c.level)) + (c.late ? " late" : " early");
        d.director->IncreaseSHTF();
        EXPECT_EQ(d.badLuck->GetRemainingCount(), c.step) << where;
        d.director->IncreaseSHTF();
        // On PREPARED in the early phase the second step would reach 64 and stops at 40; SURVIVOR
        // simply goes from 8 to 16.
        EXPECT_EQ(d.badLuck->GetRemainingCount(), std::min(2 * c.step, 40)) << where;
        for (int i = 0; i < 30; ++i) {
            d.director->IncreaseSHTF();
        }
        EXPECT_EQ(d.badLuck->GetRemainingCount(), 40) << where;
    }
}

TEST(AIDirector, FailedFireAttemptsMakeTheNextRollEasierUntilASuccessResetsIt) {
    Director d(SURVIVOR);
    d.scene.Start();
    const double before = Sample([&] { return d.director->RollD100SmallIsGood(); }).mean;
    for (int failure = 1; failure <= 5; ++failure) {
        d.director->IncreaseSHTF();
        // Five early failures on SURVIVOR add 8 each and end at 40, the value the following sample
        // works with.
        EXPECT_EQ(d.badLuck->GetRemainingCount(), 8 * failure);
    }
    const Spread helped = Sample([&] { return d.director->RollD100SmallIsGood(); });
    EXPECT_EQ(helped.max, 60);
    // Taking 40 off and holding the result at 1 gives a mean near 18.7, against 50.5 before.
    // Merely narrowing the range to 1 to 60 would give 30.5 and fail here, although its highest
    // roll is the same.
    EXPECT_LT(helped.mean, before - 30);

    d.director->ResetSHTF();
    EXPECT_EQ(d.badLuck->GetRemainingCount(), 0);
    EXPECT_EQ(Sample([&] { return d.director->RollD100SmallIsGood(); }).max, 100);
}

TEST(AIDirector, PassingOutGetsLikelierByDayAndIsCertainFromDayEighteen) {
    struct Case {
        int day;
        double rate;
    };
    // The chance is 10 percent on day 0 and grows by 5 points a day, so day 17 gives 95 and day 18
    // reaches 100.
    for (Case c : {Case{0, 0.10}, Case{10, 0.60}, Case{17, 0.95}, Case{18, 1.0}, Case{40, 1.0}}) {
        Director d;
        d.scene.Start();
        d.days->remainingCount = c.day;
        const double rate = Rate([&] { return d.director->RollPassingOutDueBodyheatDice(); });
        if (c.rate == 1.0) {
            EXPECT_EQ(rate, 1.0) << "day " << c.day;
        } else {
            EXPECT_NEAR(rate, c.rate, 0.012) << "day " << c.day;
        }
    }
}

TEST(AIDirector, GreatLocationDistanceDependsOnLevelAndIsCappedByTheCounter) {
    struct Case {
        int level;
        int max;  // of the counter
        int low, high;
    };
    // Each level draws from ten values, starting at 5, 15 or 25. In the last case even the lowest
    // draw, 25, exceeds the counter's maximum of 20, so the result is always 20.
    for (Case c : {Case{PREPARED, 100, 5, 14}, Case{SURVIVOR, 100, 15, 24},
                   Case{EXTREME, 100, 25, 34}, Case{EXTREME, 20, 20, 20}}) {
        Director d(c.level);
        d.scene.Start();
        d.toGreatLocation->remainingMax = c.max;
        const Spread s = Sample([&] {
            d.director->ResetMilesToGreatLocation();
            return d.toGreatLocation->GetRemainingCount();
        });
        EXPECT_EQ(s.min, c.low) << LevelName(c.level) << " max " << c.max;
        EXPECT_EQ(s.max, c.high) << LevelName(c.level) << " max " << c.max;
        // Even the shortest distance is 5 miles, so a reset always withdraws the offer.
        EXPECT_FALSE(d.director->CanFindGreatLocation());
    }
}

TEST(AIDirector, GreatLocationIsOnOfferOnlyWhenNoMilesAreLeft) {
    Director d;
    d.scene.Start();
    d.toGreatLocation->remainingCount = 1;
    EXPECT_FALSE(d.director->CanFindGreatLocation());
    d.toGreatLocation->ReduceRemainingCountByOne();
    EXPECT_TRUE(d.director->CanFindGreatLocation());
}

// Hours start from a base of 6 plus one term of 0 to 23. SURVIVOR adds another such term, EXTREME
// adds one of 0 to 47, and the late phase adds a further 0 to 47: EXTREME late tops out at 6 + 23
// + 47 + 47 = 123. Level 15 gets no extra term and raises no error.
TEST(AIDirector, TrapHoursFollowLevelAndPhase) {
    struct Case {
        int level;
        bool late;
        int low, high;
        double mean;
    };
    // Every extra term is uniform 0..23 (mean 11.5) or 0..47 (mean 23.5).
    for (Case c : {Case{PREPARED, false, 6, 29, 17.5}, Case{PREPARED, true, 6, 76, 41.0},
                   Case{SURVIVOR, false, 6, 52, 29.0}, Case{SURVIVOR, true, 6, 99, 52.5},
                   Case{EXTREME, false, 6, 76, 41.0}, Case{EXTREME, true, 6, 123, 64.5},
                   Case{15, false, 6, 29, 17.5}}) {
        Director d(c.level);
        d.scene.Start();
        d.SetLate(c.late);
        const Spread s = Sample([&] {
            d.director->ResetTrapHoursMustPass();
            return d.trapHours->GetRemainingCount();
        });
        const std::string where =
            "level " + std::to_string(c.level) + (c.late ? " late" : " early");
        // Limits and not exact ends, because the extremes of a sum of several draws are rare.
        // EXTREME late has 24 * 48 * 48 = 55296 combinations, more than the draws made.
        EXPECT_GE(s.min, c.low) << where;
        EXPECT_LE(s.max, c.high) << where;
        EXPECT_NEAR(s.mean, c.mean, 0.6) << where;
        // The base of 6 keeps the counter above zero, so a trap cannot go off right after a reset.
        EXPECT_FALSE(d.director->TrapCanTrigger()) << where;
    }
}

TEST(AIDirector, TrapCanTriggerOnceTheHoursCounterHoldsNothing) {
    struct Case {
        int hours;
        bool canTrigger;
    };
    // A count below zero must behave like zero, so the check cannot be a plain comparison with 0.
    for (Case c : {Case{-2, true}, Case{0, true}, Case{1, false}}) {
        Director d;
        d.scene.Start();
        d.trapHours->remainingCount = c.hours;
        EXPECT_EQ(d.director->TrapCanTrigger(), c.canTrigger) << c.hours;
    }
}

TEST(AIDirector, TrapEventsDrawNewTrapHoursWhileEnabled) {
    Director d(PREPARED);
    d.scene.Start();
    for (const char* event : {"TrapWasTriggered", "CraftedTrap"}) {
        // Zeroed before each event, so that hours left by the first event cannot pass for the
        // second one's.
        d.trapHours->remainingCount = 0;
        d.scene.Bus().Raise(event);
        EXPECT_GE(d.trapHours->GetRemainingCount(), 6) << event;
    }
    d.director->SetEnabled(false);
    d.trapHours->remainingCount = 0;
    // Disabling has taken the director off the bus, so the raise must tolerate an event that
    // nobody hears.
    d.scene.Bus().Raise("TrapWasTriggered", Engine::RaiseMode::ListenerOptional);
    EXPECT_EQ(d.trapHours->GetRemainingCount(), 0);
    EXPECT_FALSE(d.scene.Bus().HasListeners("CraftedTrap"));
}

TEST(AIDirector, CollectingTrapsFailsOnlyLateAndNeverOnTheEasiestLevel) {
    struct Case {
        int level;
        bool late;
        int odds;
        double rate;
    };
    // The late roll has 99 equally likely outcomes: odds of 20 fail 20/99 of the time, about
    // 0.202, 99 always fails and 0 never does. PREPARED stays at zero even with odds of 99.
    for (Case c : {Case{PREPARED, true, 20, 0.0}, Case{PREPARED, true, 99, 0.0},
                   Case{SURVIVOR, false, 99, 0.0}, Case{EXTREME, false, 99, 0.0},
                   Case{SURVIVOR, true, 20, 20.0 / 99}, Case{EXTREME, true, 20, 20.0 / 99},
                   Case{EXTREME, true, 99, 1.0}, Case{EXTREME, true, 0, 0.0}}) {
        Director d(c.level);
        d.scene.Start();
        d.SetLate(c.late);
        // Day 100 makes the game late for PREPARED by the day count as well as by miles, so its
        // zero rate cannot come from being early.
        d.days->remainingCount = c.level == PREPARED ? 100 : 0;
        d.director->oddsOfFailingToDismantleTrapsDuringLateGame = c.odds;
        const double rate = Rate([&] { return d.director->GetTrapDismantleFails(); });
        const std::string where = std::string(LevelName(c.level)) + (c.late ? " late" : " early") +
                                  " odds " + std::to_string(c.odds);
        if (c.rate == 0.0 || c.rate == 1.0) {
            EXPECT_EQ(rate, c.rate) << where;
        } else {
            EXPECT_NEAR(rate, c.rate, 0.012) << where;
        }
    }
}

TEST(AIDirector, UnknownLevelIsAnErrorForTheRollsThatDependOnIt) {
    Director d(15);
    d.scene.Start();
    auto message = [](auto call) {
        try {
            call();
        } catch (const Engine::Error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { d.director->RollHuntingDice(50); }),
              "game difficulty is not handled for ai director RollHuntingDice");
    EXPECT_EQ(message([&] { d.director->RollD100ForBreakingItemSmallBad(); }),
              "no such difficulty RollD100ForBreakingItemSmallBad");
    EXPECT_EQ(message([&] { d.director->IncreaseSHTF(); }), "no such difficulty");
    EXPECT_EQ(message([&] { d.director->ResetMilesToGreatLocation(); }),
              "ResetMilesToGreatLocation fails because no proper difficulty level");
    // The unknown level must be noticed before anything is written, so both counters still hold
    // their starting zero.
    EXPECT_EQ(d.badLuck->GetRemainingCount(), 0);
    EXPECT_EQ(d.toGreatLocation->GetRemainingCount(), 0);
}

// Adds gear to a Director: two extras for the easiest level and three random groups, one of them
// empty. The scene is left unstarted so that each test can choose the level first.
class NewGameGear : public ::testing::Test {
protected:
    NewGameGear() {
        extraA = director.Counter("Gear/Items/Matches", 10);
        extraB = director.Counter("Gear/Items/Rope", 10);
        easy = director.scene.Add<IncreaseStartingGear>("Systems/EasyGear");
        easy->startingGearToIncrease = {extraA, extraB};
        knife = director.Counter("Gear/Items/Knife", 10);
        axe = director.Counter("Gear/Items/Axe", 10);
        auto* tools = director.scene.Add<AddOneRandomStartingGear>("Systems/RandomTools");
        tools->randomStartingGear = {knife, axe};
        // Deliberately left without items and placed between the other two, so that a group with
        // nothing to give is shown not to stop the one after it.
        auto* empty = director.scene.Add<AddOneRandomStartingGear>("Systems/RandomNothing");
        food = director.Counter("Gear/Items/Jerky", 10);
        auto* foods = director.scene.Add<AddOneRandomStartingGear>("Systems/RandomFood");
        foods->randomStartingGear = {food};
        director.director->increaseOnEasy = easy;
        director.director->randomStartingGear = {tools, empty, foods};
    }

    // Looks for a log line with exactly this text, whatever its level.
    bool Logged(const std::string& message) const {
        for (auto& line : director.scene.Logged()) {
            if (line.message == message) {
                return true;
            }
        }
        return false;
    }

    Director director;
    IncreaseStartingGear* easy;
    MultipleRemaining *extraA, *extraB, *knife, *axe, *food;
};

TEST_F(NewGameGear, EasyGameAddsTheExtrasAndOneItemOfEachRandomGroup) {
    director.difficulty->SetCurrentDifficulty(PREPARED);
    director.scene.Start();
    director.director->InitNewGame();
    EXPECT_TRUE(Logged("...new easy game"));
    EXPECT_EQ(extraA->GetRemainingCount(), 1);
    EXPECT_EQ(extraB->GetRemainingCount(), 1);
    // The pick between knife and axe is random, so only their sum is certain.
    EXPECT_EQ(knife->GetRemainingCount() + axe->GetRemainingCount(), 1);
    EXPECT_EQ(food->GetRemainingCount(), 1);
    // The whole list is compared: the empty group warns once in one new game, and nothing else may
    // warn.
    EXPECT_EQ(director.scene.Warnings(), std::vector<std::string>{"random starting gear is empty"});
}

TEST_F(NewGameGear, HarderGamesGetOnlyTheRandomItems) {
    director.scene.Start();
    // The extras test for the easiest level only, so an unknown level counts as a harder one.
    for (int level : {SURVIVOR, EXTREME, 15}) {
        director.difficulty->SetCurrentDifficulty(level);
        director.director->InitNewGame();
    }
    EXPECT_TRUE(Logged("...new survivor/extreme game"));
    EXPECT_FALSE(Logged("...new easy game"));
    EXPECT_EQ(extraA->GetRemainingCount(), 0);
    // Three new games ran on the same counters, so each filled group has given three items, one
    // per game.
    EXPECT_EQ(knife->GetRemainingCount() + axe->GetRemainingCount(), 3);
    EXPECT_EQ(food->GetRemainingCount(), 3);
}

TEST(AIDirector, FirstActivationNamesTheMissingCounters) {
    TestSupport::TestScene scene;
    auto* director = scene.Add<AIDirector>("Systems/AIDirector");
    scene.Start();
    const auto errors = scene.Errors();
    auto has = [&](const std::string& text) {
        return std::find(errors.begin(), errors.end(), text) != errors.end();
    };
    // Missing counters are logged and do not throw, so the scene still starts and several gaps are
    // reported together.
    EXPECT_TRUE(has("daysSurvived cannot be null AIDirector"));
    EXPECT_TRUE(has("hoursMustPassBeforeTrapCanTrigger cannot be null AIDirector"));
    // Logging is not the end of it: using the director without its counters throws an engine
    // error.
    EXPECT_THROW(director->IsLateGame(), Engine::Error);
}

}  // namespace
