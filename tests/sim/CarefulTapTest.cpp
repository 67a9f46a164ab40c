// The careful player's tap on the hunt screen comes after a human-like while, never at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Random.h"
#include "sim/CarefulStrategy.h"

namespace {

using TarnwickSim::CarefulStrategy;

TEST(CarefulStrategy, TapsAfterAReadingTimeSpreadAsAPersonsIs) {
    Engine::Random random(7);
    std::vector<double> taps;
    for (int i = 0; i < 5000; ++i) {
        taps.push_back(CarefulStrategy::TapSeconds(random));
    }
    std::sort(taps.begin(), taps.end());
    EXPECT_GE(taps.front(), CarefulStrategy::TAP_LEAST_SECONDS);
    EXPECT_NEAR(taps[taps.size() / 2], 2.0, 0.1);
    const double p90 = taps[taps.size() * 9 / 10];
    EXPECT_GT(p90, 3.0);
    EXPECT_LT(p90, 4.5);
    // Within the shortest window the bar gives (both bars low on the hardest level) nearly always.
    const auto late = std::count_if(taps.begin(), taps.end(), [](double t) { return t > 8.6; });
    EXPECT_LT(late, 25);
}

}  // namespace
