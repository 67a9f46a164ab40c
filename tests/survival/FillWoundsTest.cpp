/*
 * Checks that the fill of a bar is the injuries count divided by 100: 25 gives 0.25 once the scene
 * has started, and 100 gives 1.0 one frame after the change.
 */
#include "survival/FillWounds.h"

#include <gtest/gtest.h>

#include "survival/SurvivalTestKit.h"

namespace {

using SurvivalTest::MakeCounter;

TEST(FillWounds, FillsByTheInjuriesCountOverAHundred) {
    TestSupport::TestScene scene;
    auto* injuries = MakeCounter(scene, "Injuries", {.count = 25, .max = 100});
    auto* image = scene.Add<Engine::Image>("Bars/Injuries");
    auto* fill = scene.Add<TarnwickGame::FillWounds>("Bars");
    fill->injuriesFill = image;
    fill->survivorInjuries = injuries;
    scene.Start();
    EXPECT_FLOAT_EQ(image->fillAmount, 0.25f);

    injuries->SetRemainingCountTo(100);
    scene.RunFrames(1);
    EXPECT_FLOAT_EQ(image->fillAmount, 1.0f);
}

}  // namespace
