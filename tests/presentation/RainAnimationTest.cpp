/*
 * Checks the rain picture in two steps: first the arithmetic that moves the falling sheet, then
 * the whole widget in a scene with a rain counter. The sheet's offset shrinks as it falls and
 * wraps within one repeat, which is the height by which the sheet is taller than its view.
 */
#include "presentation/RainAnimation.h"

#include <gtest/gtest.h>

#include "core/MultipleRemaining.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "support/TestScene.h"

namespace {

using namespace TarnwickGame;

TEST(RainAnimation, TheSheetFallsWithinOneRepeat) {
    struct Case {
        float offset, fall, repeat, expected;
    };
    // The result is offset minus fall, brought back into 0 up to but not including the repeat: 20
    // - 100 = -80 becomes 400. A fall of a thousand repeats and 5 more gives 475. A repeat of zero
    // gives 0.
    for (const Case& c :
         {Case{300, 100, 480, 200}, Case{20, 100, 480, 400}, Case{1, 1, 480, 0},
          Case{0, 480 * 1000 + 5, 480, 475}, Case{10, 0, 480, 10}, Case{10, 50, 0, 0}}) {
        EXPECT_FLOAT_EQ(RainAnimation::FallenOffset(c.offset, c.fall, c.repeat), c.expected)
            << c.offset << " - " << c.fall << " in " << c.repeat;
    }
}

TEST(RainAnimation, ShownWhileItRainsAndFallingMeanwhile) {
    TestSupport::TestScene scene;
    auto* rain = scene.Add<MultipleRemaining>("Rain");
    rain->remainingMax = 1440;
    auto* view = scene.Add<Engine::RectTransform>("Sky/Rain");
    view->SetSizeDelta(Engine::Vector2{1080, 720});
    auto* sheet = scene.Add<Engine::RectTransform>("Sky/Rain/Drops");
    // The sheet is 1200 high and the view 720, which leaves the repeat of 480 that bounds the
    // offset below.
    sheet->SetSizeDelta(Engine::Vector2{1080, 1200});
    auto* scroll = scene.Add<Engine::ScrollRect>("Sky/Rain");
    scroll->content = sheet;
    auto* animation = scene.Add<RainAnimation>("Sky");
    animation->rain = rain;
    animation->rainGO = scene.Object("Sky/Rain");
    animation->drops = scroll;
    scene.Start();
    EXPECT_FALSE(animation->rainGO->ActiveSelf());

    rain->SetRemainingCountTo(30);
    scene.RunFrames(1);
    ASSERT_TRUE(animation->rainGO->ActiveSelf());
    const float before = scroll->Offset();
    scene.RunFrames(2);
    // Tested for a difference and not for a smaller value, because the offset may have wrapped
    // round to the top.
    EXPECT_NE(scroll->Offset(), before);
    EXPECT_GE(scroll->Offset(), 0);
    EXPECT_LT(scroll->Offset(), 480);

    rain->ReduceRemainingCountToZero();
    scene.RunFrames(1);
    EXPECT_FALSE(animation->rainGO->ActiveSelf());
    EXPECT_TRUE(scene.Errors().empty());
}

}  // namespace
