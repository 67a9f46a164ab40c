#include "survival/Parasites.h"

#include <gtest/gtest.h>

#include "support/TestScene.h"

namespace {

// Replayed from a seed: an item holds parasites when the draw of 0 to 99 is at most the odds, the
// draw equal to the odds included (the default 70 is 71 chances in 100).
TEST(Parasites, ContainsParasitesOnDrawsAtMostTheOdds) {
    TestSupport::TestScene scene(77);
    auto* parasites = scene.Add<TarnwickGame::Parasites>("Items/RawFish");
    scene.Start();

    Engine::Random replay(77);
    bool sawTheOdds = false;
    for (int roll = 0; roll < 1000; ++roll) {
        const int draw = replay.Range(0, 100);
        sawTheOdds = sawTheOdds || draw == 70;
        ASSERT_EQ(parasites->RollContainsParasites(), draw <= 70) << "roll " << roll;
    }
    EXPECT_TRUE(sawTheOdds);
}

}  // namespace
