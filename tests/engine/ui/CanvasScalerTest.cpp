/*
 * Checks how a 1080 by 1920 canvas is scaled and centred in a window, and how points map between
 * the two.
 */
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

using Engine::CanvasScaler;
using Engine::Rect;

namespace {

struct WindowCase {
    int width, height;
    float scale;
    Rect viewport;
};

TEST(CanvasScaler, LetterboxesThePortraitCanvasIntoAnyWindow) {
    // The scale is the smaller of width / 1080 and height / 1920. For 1080 by 960 that is 0.5, so
    // the canvas is 540 wide and each side bar is (1080 - 540) / 2 = 270.
    const WindowCase cases[] = {
        {540, 960, 0.5f, Rect{0, 0, 540, 960}},      // the default window: exact fit
        {1080, 960, 0.5f, Rect{270, 0, 540, 960}},   // wide: bars left and right
        {540, 1200, 0.5f, Rect{0, 120, 540, 960}},   // tall: bars above and below
        {2160, 3840, 2.0f, Rect{0, 0, 2160, 3840}},  // high-DPI drawable
    };
    for (const auto& c : cases) {
        CanvasScaler scaler(c.width, c.height);
        EXPECT_FLOAT_EQ(scaler.Scale(), c.scale) << c.width << "x" << c.height;
        EXPECT_EQ(scaler.Viewport(), c.viewport) << c.width << "x" << c.height;
    }
}

TEST(CanvasScaler, WindowPointsMapBackToReferenceUnitsAndBarsAreOutside) {
    CanvasScaler scaler(1080, 960);
    float x = 0, y = 0;
    // The bar is subtracted before scaling: (540 - 270) / 0.5 = 540 and 480 / 0.5 = 960, the
    // middle of the canvas.
    EXPECT_TRUE(scaler.ToReference(270 + 270, 480, x, y));
    EXPECT_FLOAT_EQ(x, 540);
    EXPECT_FLOAT_EQ(y, 960);
    EXPECT_FALSE(scaler.ToReference(100, 480, x, y));
    EXPECT_EQ(scaler.ToWindow(Rect{0, 0, 1080, 1920}), scaler.Viewport());
}

TEST(CanvasScaler, AZeroSizedWindowDoesNotDivideByZero) {
    CanvasScaler scaler(0, 0);
    EXPECT_GT(scaler.Scale(), 0);
}

}  // namespace
