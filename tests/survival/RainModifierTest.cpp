/*
 * Checks the midday and midnight rain check by running a second generator from the same seed and
 * making the same draws in the same order as the rule. RainScene builds and links the two counters
 * and starts the scene, so a test only raises an event and compares. The replay holds only while
 * nothing else draws from the scene's generator first.
 */
#include "survival/RainModifier.h"

#include <gtest/gtest.h>

#include "survival/SurvivalTestKit.h"

namespace {

using namespace TarnwickGame;
using SurvivalTest::MakeCounter;
using SurvivalTest::On;

struct RainScene {
    // The default rainMax lies above the longest possible rain, 30 + 1199 = 1229 minutes, so
    // nothing is cut unless a test passes a smaller one.
    RainScene(int clearDays, std::uint32_t seed, int rainMax = 10000) : scene(seed) {
        clear = MakeCounter(scene, "ClearDays", {.count = clearDays, .max = 100});
        rain = MakeCounter(scene, "Rain", {.count = 0, .max = rainMax});
        On<RainModifier>(rain)->clearDaysRemaining = clear;
        scene.Start();
    }
    TestSupport::TestScene scene;
    MultipleRemaining* clear;
    MultipleRemaining* rain;
};

TEST(RainModifier, PendingClearDaysStopTheCheckWithoutADraw) {
    RainScene s(1, 5);
    Engine::Random reference(5);
    s.scene.Bus().Raise("AboutMidDayBegins");
    EXPECT_EQ(s.rain->GetRemainingCount(), 0);
    EXPECT_EQ(s.clear->GetRemainingCount(), 1);
    // Equal next outputs show that the check left the scene's generator where the seed put it.
    EXPECT_EQ(s.scene.Ctx().Rng().NextUInt(), reference.NextUInt());
}

// Replayed from the seed for both check moments: rain starts on a draw below 80 and lasts 30 plus
// a draw of 0 to 1199; either way a new run of 0 to 6 clear days follows.
TEST(RainModifier, WithoutClearDaysTheCheckReplaysFromTheSeed) {
    for (const char* moment : {"AboutMidDayBegins", "AboutMidNightBegins"}) {
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            RainScene s(0, seed);
            Engine::Random replay(seed);
            const bool rains = replay.Range(0, 100) < 80;
            // The duration is drawn only when it rains. Drawing it on a dry check too would shift
            // the clear-day draw that follows.
            const int minutes = rains ? 30 + replay.Range(0, 1200) : 0;
            const int clearDays = replay.Range(0, 7);

            s.scene.Bus().Raise(moment);
            ASSERT_EQ(s.rain->GetRemainingCount(), minutes) << moment << " seed " << seed;
            ASSERT_EQ(s.clear->GetRemainingCount(), clearDays) << moment << " seed " << seed;
        }
    }
}

TEST(RainModifier, RainIsCutToTheCountersMaximum) {
    bool cut = false;
    for (std::uint32_t seed = 1; seed <= 60 && !cut; ++seed) {
        Engine::Random replay(seed);
        if (replay.Range(0, 100) >= 80 || 30 + replay.Range(0, 1200) <= 600) {
            continue;
        }
        RainScene s(0, seed, 600);
        s.scene.Bus().Raise("AboutMidNightBegins");
        EXPECT_EQ(s.rain->GetRemainingCount(), 600);
        cut = true;
    }
    // Fails if no seed gave a rain longer than 600 minutes, since the loop would then have checked
    // nothing.
    EXPECT_TRUE(cut);
}

TEST(RainModifier, ARainStillFallingIsOverwritten) {
    RainScene s(0, 3);
    s.rain->SetRemainingCountTo(5000);
    Engine::Random replay(3);
    const bool rains = replay.Range(0, 100) < 80;
    const int minutes = 30 + replay.Range(0, 1200);
    s.scene.Bus().Raise("AboutMidDayBegins");
    // A dry check leaves the 5000 minutes as they were; a rainy one replaces them and does not add
    // to them.
    EXPECT_EQ(s.rain->GetRemainingCount(), rains ? minutes : 5000);
}

}  // namespace
