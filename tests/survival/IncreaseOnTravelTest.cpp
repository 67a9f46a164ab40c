/*
 * Raises "StartedWalking" many times and collects the distinct gains, to show which values the
 * random draw can give.
 */
#include "survival/IncreaseOnTravel.h"

#include <gtest/gtest.h>

#include <set>

#include "survival/SurvivalTestKit.h"

namespace {

using SurvivalTest::MakeCounter;
using SurvivalTest::On;

// Returns a set, since neither the order nor the frequency of the gains matters. The fixed seed
// makes the walks repeatable, and the huge maximum keeps any gain from being cut.
std::set<int> GainsOverWalks(int min, int max, int walks) {
    TestSupport::TestScene scene(4242);
    auto* counter = MakeCounter(scene, "Miles", {.count = 0, .max = 1 << 30});
    auto* travel = On<TarnwickGame::IncreaseOnTravel>(counter);
    travel->increaseByMin = min;
    travel->increaseByMax = max;
    scene.Start();
    std::set<int> gains;
    for (int walk = 0; walk < walks; ++walk) {
        const int before = counter->GetRemainingCount();
        scene.Bus().Raise("StartedWalking");
        gains.insert(counter->GetRemainingCount() - before);
    }
    return gains;
}

TEST(IncreaseOnTravel, DrawIncludesBothBounds) {
    EXPECT_EQ(GainsOverWalks(2, 4, 300), (std::set<int>{2, 3, 4}));
}

// Reversed bounds such as 5 and 2 are not swapped: each walk adds 5.
TEST(IncreaseOnTravel, BoundsThatMakeNoRangeAddTheMinimum) {
    EXPECT_EQ(GainsOverWalks(5, 2, 20), (std::set<int>{5}));
    EXPECT_EQ(GainsOverWalks(3, 3, 20), (std::set<int>{3}));
}

}  // namespace
