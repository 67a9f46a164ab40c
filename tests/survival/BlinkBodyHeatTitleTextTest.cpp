/*
 * Drives one live scene through a series of body heat counts on both sides of the low value, 4000,
 * and reads the title's colour after one frame each time. The component must therefore follow the
 * counter in both directions and treat a count equal to the low value as low.
 */
#include "survival/BlinkBodyHeatTitleText.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "survival/SurvivalTestKit.h"

namespace {

using namespace TarnwickGame;
using SurvivalTest::MakeCounter;

const Engine::Color WHITE{1, 1, 1, 1};
const Engine::Color RED{0.9f, 0.3f, 0.2f, 1};

TEST(BlinkBodyHeatTitleText, WarningColourWhileTheCounterIsLow) {
    TestSupport::TestScene scene;
    auto* heat = MakeCounter(scene, "BodyHeat", {.count = 4001, .max = 14000, .low = 4000});
    auto* title = scene.Add<Engine::Text>("Stats/BodyHeat/Name");
    auto* blink = scene.Add<BlinkBodyHeatTitleText>("Stats/BodyHeat");
    blink->remaining = heat;
    blink->title = title;
    blink->defaultColor = WHITE;
    blink->warningColor = RED;
    scene.Start();
    // Low is "at or below the low value".
    for (auto [count, low] :
         {std::pair{4001, false}, {4000, true}, {3999, true}, {0, true}, {4001, false}}) {
        heat->SetRemainingCountTo(count);
        scene.RunFrames(1);
        // The final 4001 comes after three low counts, so the title has to return to the default
        // colour instead of staying at the warning colour.
        EXPECT_EQ(title->color, low ? RED : WHITE) << "body heat " << count;
    }
}

}  // namespace
