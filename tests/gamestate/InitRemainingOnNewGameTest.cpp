/*
 * Checks how InitRemainingOnNewGame gives a counter its first value, either fixed or drawn from a
 * range. The fixture links the two components in a scene that has not started; each test adjusts
 * their fields, calls Start and then InitValue, and looks at the counter. In both modes the
 * counter's remainingMax limits the result.
 */
#include "gamestate/InitRemainingOnNewGame.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/MultipleRemaining.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::InitRemainingOnNewGame;
using TarnwickGame::MultipleRemaining;

// The count starts at 7, a value that none of the tests expects, so an InitValue that did nothing
// would be noticed.
struct Fixture {
    Fixture() {
        counter = scene.Add<MultipleRemaining>("Gear/Water Bottle");
        counter->remainingMax = 10;
        counter->remainingCount = 7;
        init = scene.Add<InitRemainingOnNewGame>("Scenario/StartingConditions/Water");
        init->remaining = counter;
    }
    TestSupport::TestScene scene;
    MultipleRemaining* counter;
    InitRemainingOnNewGame* init;
};

TEST(InitRemainingOnNewGame, FixedValueIsSetCappedAtTheMaximumWithoutFloor) {
    struct Case {
        int value;
        int expected;
    };
    // With a maximum of 10, 15 becomes 10, while -4 stays -4 because nothing limits the value from
    // below.
    for (Case c : {Case{3, 3}, Case{0, 0}, Case{15, 10}, Case{-4, -4}}) {
        Fixture f;
        f.init->initialValueOnNewGame = c.value;
        f.init->minimumValue = 1;  // ignored without useRandom
        f.init->maximumValue = 2;
        f.scene.Start();
        f.init->InitValue();
        EXPECT_EQ(f.counter->GetRemainingCount(), c.expected) << c.value;
    }
}

TEST(InitRemainingOnNewGame, FixedValueIsLoggedWithTheCounterName) {
    Fixture f;
    f.init->initialValueOnNewGame = 4;
    f.scene.Start();
    f.init->InitValue();
    bool logged = false;
    for (auto& line : f.scene.Logged()) {
        logged = logged || line.message == "initializing: Water Bottle to be:4";
    }
    EXPECT_TRUE(logged);
}

TEST(InitRemainingOnNewGame, RandomValueIncludesBothEndsAndIsCapped) {
    struct Case {
        int minimum, maximum, max;
        std::set<int> expected;
    };
    // In the second case a draw of 4 is cut to the counter's maximum of 3, leaving 2 and 3. The
    // fixed value 9 must never turn up.
    for (const Case& c : {Case{2, 4, 10, {2, 3, 4}}, Case{2, 4, 3, {2, 3}}, Case{5, 5, 10, {5}}}) {
        Fixture f;
        f.init->useRandom = true;
        f.init->initialValueOnNewGame = 9;
        f.init->minimumValue = c.minimum;
        f.init->maximumValue = c.maximum;
        f.counter->remainingMax = c.max;
        f.scene.Start();
        std::set<int> seen;
        // With at most three possible values, 500 draws make it practically certain that each one
        // appears.
        for (int i = 0; i < 500; ++i) {
            f.init->InitValue();
            seen.insert(f.counter->GetRemainingCount());
        }
        EXPECT_EQ(seen, c.expected) << c.minimum << ".." << c.maximum << " max " << c.max;
    }
}

// Going from 0 to 2 counts as an increase, so the counter's object must end up under
// parentAfterIncrease.
TEST(InitRemainingOnNewGame, ValueMovesTheCounterToItsContainer) {
    Fixture f;
    auto* empty = f.scene.Object("Gear/Empty");
    auto* held = f.scene.Object("Gear/Held");
    f.counter->parentAfterLastRemainingUsed = empty;
    f.counter->parentAfterIncrease = held;
    f.counter->remainingCount = 0;
    f.init->initialValueOnNewGame = 2;
    f.scene.Start();
    f.init->InitValue();
    EXPECT_EQ(f.counter->Object().Parent(), held);
}

TEST(InitRemainingOnNewGame, ReversedRangeIsReportedAndGivesTheMinimum) {
    Fixture f;
    f.init->useRandom = true;
    f.init->minimumValue = 6;
    f.init->maximumValue = 2;
    f.scene.Start();
    // The error is already there after Start, before a value is drawn. InitValue then still works
    // and gives 6, which is below the counter's maximum of 10.
    EXPECT_EQ(f.scene.Errors().size(), 1u);
    f.init->InitValue();
    EXPECT_EQ(f.counter->GetRemainingCount(), 6);
}

}  // namespace
