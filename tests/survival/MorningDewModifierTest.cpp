#include "survival/MorningDewModifier.h"

#include <gtest/gtest.h>

#include "survival/SurvivalTestKit.h"

namespace {

using SurvivalTest::MakeCounter;
using SurvivalTest::On;

// Replayed from a seed: dew appears when the draw of 1 to 99 is at most the odds (15 included);
// a dew already there stays when the draw fails.
TEST(MorningDewModifier, DewOnDrawsAtMostTheOdds) {
    TestSupport::TestScene scene(15);
    auto* dew = MakeCounter(scene, "Dew", {.count = 0});
    On<TarnwickGame::MorningDewModifier>(dew);
    scene.Start();

    Engine::Random replay(15);
    bool sawTheOdds = false;
    for (int morning = 0; morning < 1000; ++morning) {
        const int before = dew->GetRemainingCount();
        const int draw = replay.Range(1, 100);
        sawTheOdds = sawTheOdds || draw == 15;
        scene.Bus().Raise("DayBegins");
        ASSERT_EQ(dew->GetRemainingCount(), draw <= 15 ? 1 : before) << "morning " << morning;
        if (morning % 7 == 0) {
            dew->SetRemainingCountTo(0);
        }
    }
    EXPECT_TRUE(sawTheOdds);
}

TEST(MorningDewModifier, DewIsCutToAMaximumBelowOne) {
    TestSupport::TestScene scene;
    auto* dew = MakeCounter(scene, "Dew", {.count = 0, .max = 0});
    On<TarnwickGame::MorningDewModifier>(dew)->oddsOfMorningDew = 99;
    scene.Start();
    scene.Bus().Raise("DayBegins");
    EXPECT_EQ(dew->GetRemainingCount(), 0);
}

}  // namespace
