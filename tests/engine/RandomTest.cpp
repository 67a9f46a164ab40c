/*
 * Checks the random generator by drawing from instances with fixed seeds, so a failing draw comes
 * up again on the next run. The loops assert bounds on each draw and, where reach matters, collect
 * the values or remember which ends were seen. Integer ranges leave out the upper bound, while
 * float ranges include it. Only the clock seed test depends on the time of the run.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

TEST(Random, IntegerDrawsStayInTheHalfOpenRangeAndReachEveryValue) {
    struct Case {
        int a, b;
    };
    for (const Case c : {Case{0, 2}, Case{1, 101}, Case{-5, 5}, Case{0, 1}, Case{10, 13}}) {
        SCOPED_TRACE(testing::Message() << "[" << c.a << ", " << c.b << ")");
        Engine::Random rng(42);
        std::set<int> seen;
        for (int i = 0; i < 20000; ++i) {
            const int v = rng.Range(c.a, c.b);
            ASSERT_GE(v, c.a);
            ASSERT_LT(v, c.b);
            seen.insert(v);
        }
        // Since each draw was within bounds, a count equal to the width means no value was left
        // out: [1, 101) must give 100 different values, each expected about 200 times in 20000
        // draws.
        EXPECT_EQ(static_cast<int>(seen.size()), c.b - c.a);
    }
}

TEST(Random, AnEmptyIntegerRangeGivesItsLowerBound) {
    Engine::Random rng(7);
    EXPECT_EQ(rng.Range(5, 5), 5);
    EXPECT_EQ(rng.Range(5, 3), 5);
}

TEST(Random, WideIntegerRangesDoNotOverflow) {
    Engine::Random rng(3);
    for (int i = 0; i < 1000; ++i) {
        // The width, 2^32 - 1, does not fit a signed 32-bit int, so upper minus lower must not be
        // computed as one.
        const int v = rng.Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(v, INT32_MAX);
    }
}

TEST(Random, FloatDrawsIncludeBothEnds) {
    Engine::Random rng(1);
    float low = 1, high = 0;
    bool sawZero = false, sawOne = false;
    // 2^23 + 1 distinct values: both ends come up within a few million draws.
    for (int i = 0; i < 40'000'000 && !(sawZero && sawOne); ++i) {
        const float v = rng.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sawZero = sawZero || v == 0.0f;
        sawOne = sawOne || v == 1.0f;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_TRUE(sawZero);
    EXPECT_TRUE(sawOne);
    for (int i = 0; i < 10000; ++i) {
        const float v = rng.Range(0.5f, 2.0f);
        ASSERT_GE(v, 0.5f);
        ASSERT_LE(v, 2.0f);
    }
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    Engine::Random a(20240611), b(20240611), c(20240612);
    std::vector<int> fromA, fromB, fromC;
    for (int i = 0; i < 100; ++i) {
        fromA.push_back(a.Range(0, 1000));
        fromB.push_back(b.Range(0, 1000));
        fromC.push_back(c.Range(0, 1000));
    }
    EXPECT_EQ(fromA, fromB);
    EXPECT_NE(fromA, fromC);
    // Reseeding starts the sequence over.
    a.Seed(20240611);
    EXPECT_EQ(a.Range(0, 1000), fromB.front());
    EXPECT_EQ(a.LastSeed(), 20240611u);
}

TEST(Random, ZeroIsAUsableSeed) {
    Engine::Random rng(0);
    std::set<std::uint32_t> seen;
    for (int i = 0; i < 100; ++i) {
        seen.insert(rng.NextUInt());
    }
    // A few repeats are allowed; a generator stuck in a zero state would give a single value.
    EXPECT_GT(seen.size(), 90u);
}

TEST(Random, TheClockSeedIsTheLowPartOfTheLocalTickCount) {
    // Two seeds taken a moment apart differ by about the ticks in between (100 ns each).
    const std::uint32_t first = Engine::Random::SeedFromLocalClock();
    const std::uint32_t second = Engine::Random::SeedFromLocalClock();
    // Unsigned subtraction wraps, so the difference holds even if the counter passed 2^32 in
    // between; 10,000,000 ticks are one second.
    EXPECT_LT(static_cast<std::uint32_t>(second - first), 10'000'000u);
}

}  // namespace
