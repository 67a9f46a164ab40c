#pragma once
// Fits the portrait reference canvas (1080 x 1920) into a window of any size: one scale for both
// axes, centred, with bars on the sides or above and below (letterboxing).
#include "engine/ui/Rect.h"

namespace Engine {

class CanvasScaler {
public:
    CanvasScaler() = default;
    CanvasScaler(int windowWidth, int windowHeight) { Resize(windowWidth, windowHeight); }

    void Resize(int windowWidth, int windowHeight);

    float Scale() const { return scale_; }
    // Where the canvas lies in the window, in window pixels.
    Rect Viewport() const { return viewport_; }
    Rect ToWindow(const Rect& reference) const;
    // A window pixel in reference units; false when it falls on the bars.
    bool ToReference(float windowX, float windowY, float& x, float& y) const;

private:
    float scale_ = 0.5f;
    Rect viewport_{0, 0, 540, 960};
};

}  // namespace Engine
