#include "core/Randomizer.h"

#include <gtest/gtest.h>

#include "support/TestScene.h"

namespace {

std::vector<int> DrawsAfterRandomizer(std::uint32_t seed, int draws) {
    TestSupport::TestScene t(seed);
    t.Ctx().Rng().Seed(999);  // whatever happened before the scene opened
    t.Add<TarnwickGame::Randomizer>("Randomizer");
    t.Start();
    std::vector<int> out;
    for (int i = 0; i < draws; ++i) {
        out.push_back(t.Ctx().Rng().Range(0, 100));
    }
    return out;
}

TEST(Randomizer, AFixedSeedReplaysTheSameDraws) {
    const auto first = DrawsAfterRandomizer(42, 50);
    EXPECT_EQ(first, DrawsAfterRandomizer(42, 50));
    EXPECT_NE(first, DrawsAfterRandomizer(43, 50));
    EXPECT_EQ(TestSupport::TestScene(42).Ctx().Rng().LastSeed(), 42u);
}

TEST(Randomizer, WithoutAFixedSeedSeedsFromTheClock) {
    Engine::Context context;
    context.Logger().SetEchoToStandardError(false);
    auto scene = std::make_unique<Engine::Scene>(context, "clock");
    scene->CreateObject("Randomizer")->AddComponent<TarnwickGame::Randomizer>();
    context.Rng().Seed(7);
    const std::uint32_t before = Engine::Random::SeedFromLocalClock();
    context.SetActiveScene(std::move(scene));
    const std::uint32_t after = Engine::Random::SeedFromLocalClock();
    // The seed is the clock's low bits, read between the two readings around it (the unsigned
    // differences stay right across a wrap of the low bits).
    EXPECT_LE(context.Rng().LastSeed() - before, after - before);
}

TEST(Randomizer, IntegerDrawsNeverReachTheUpperBound) {
    const auto draws = DrawsAfterRandomizer(5, 20000);
    EXPECT_EQ(*std::max_element(draws.begin(), draws.end()), 99);
    EXPECT_EQ(*std::min_element(draws.begin(), draws.end()), 0);
}

}  // namespace
