/*
 * Walks one LightsourceHandler through changing counts and checks which source it names. The name
 * is that of the first held entry in list order, and it stays after that source has run out, so
 * each step depends on the one before.
 */
#include "core/LightsourceHandler.h"

#include <gtest/gtest.h>

#include "core/MultipleRemaining.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::LightsourceHandler;
using TarnwickGame::MultipleRemaining;

TEST(LightsourceHandler, TheFirstHeldSourceNamesItselfAndTheNameOutlivesIt) {
    TestSupport::TestScene t;
    auto* candle = t.Add<MultipleRemaining>("Gear/Candle");
    auto* torch = t.Add<MultipleRemaining>("Gear/Torch");
    torch->itemName = "火把";
    auto* campfire = t.Add<MultipleRemaining>("Camp/Campfire");
    auto* lights = t.Add<LightsourceHandler>("Handlers/Light");
    // The null entry sits ahead of the torch, so the search has to pass over it.
    lights->lightsources = {candle, nullptr, torch, campfire};
    lights->portablelightsources = {candle, torch};
    t.Start();
    EXPECT_EQ(lights->GetLightsourceName(), "");

    torch->SetRemainingCountTo(1);
    campfire->SetRemainingCountTo(5);
    EXPECT_TRUE(lights->HasLightsource());
    // The torch wins with 1 against the campfire's 5: list order decides, not the larger count.
    EXPECT_EQ(lights->GetLightsourceName(), "火把");

    torch->ReduceRemainingCountToZero();
    EXPECT_TRUE(lights->HasLightsource());
    EXPECT_EQ(lights->GetLightsourceName(), "Campfire");
    EXPECT_FALSE(lights->HasPortableLightsource());
    EXPECT_EQ(lights->GetLightsourceName(), "Campfire");

    campfire->ReduceRemainingCountToZero();
    EXPECT_FALSE(lights->HasLightsource());
    EXPECT_EQ(lights->GetLightsourceName(), "Campfire");

    candle->SetRemainingCountTo(-1);  // below zero is still held
    EXPECT_TRUE(lights->HasPortableLightsource());
    EXPECT_EQ(lights->GetLightsourceName(), "Candle");
}

}  // namespace
