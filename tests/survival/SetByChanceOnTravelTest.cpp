#include "survival/SetByChanceOnTravel.h"

#include <gtest/gtest.h>

#include <map>

#include "survival/SurvivalTestKit.h"

namespace {

using SurvivalTest::MakeCounter;
using SurvivalTest::On;

// How often each value stood in the counter after a walk, over many walks from a full counter.
std::map<int, int> ValuesOverWalks(int odds, int min, int max, int walks) {
    TestSupport::TestScene scene(77);
    auto* counter = MakeCounter(scene, "Bull Moose", {.count = 3, .max = 6});
    auto* chance = On<TarnwickGame::SetByChanceOnTravel>(counter);
    chance->oddsPercent = odds;
    chance->setValueToMin = min;
    chance->setValueToMax = max;
    scene.Start();
    std::map<int, int> seen;
    for (int walk = 0; walk < walks; ++walk) {
        scene.Bus().Raise("StartedWalking");
        ++seen[counter->GetRemainingCount()];
    }
    return seen;
}

TEST(SetByChanceOnTravel, EmptiesTheCounterUnlessTheChanceComesUp) {
    struct Case {
        int odds;
        int lowestEmpty, highestEmpty;  // walks of 1000 that leave it at 0
    };
    for (Case c : {Case{0, 1000, 1000}, Case{100, 0, 0}, Case{10, 860, 940}, Case{50, 440, 560}}) {
        const auto seen = ValuesOverWalks(c.odds, 2, 4, 1000);
        const int empty = seen.count(0) ? seen.at(0) : 0;
        EXPECT_GE(empty, c.lowestEmpty) << c.odds << " %";
        EXPECT_LE(empty, c.highestEmpty) << c.odds << " %";
        for (const auto& [value, walks] : seen) {
            EXPECT_TRUE(value == 0 || (value >= 2 && value <= 4)) << value;
        }
    }
}

TEST(SetByChanceOnTravel, DrawsBothBoundsAndKeepsWithinTheCounter) {
    const auto seen = ValuesOverWalks(100, 2, 4, 300);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen.count(2) && seen.count(3) && seen.count(4));
    // Bounds past the counter's maximum stop at it; bounds that make no range give the lower one.
    EXPECT_EQ(ValuesOverWalks(100, 9, 9, 5), (std::map<int, int>{{6, 5}}));
    EXPECT_EQ(ValuesOverWalks(100, 3, 1, 5), (std::map<int, int>{{3, 5}}));
}

}  // namespace
