/*
 * Derives one scale and a centred viewport from the window's size, then uses both to convert
 * between reference units and window pixels.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Engine {

void CanvasScaler::Resize(int windowWidth, int windowHeight) {
    // At least one pixel, because ToReference divides by the scale.
    const float w = static_cast<float>(std::max(windowWidth, 1));
    const float h = static_cast<float>(std::max(windowHeight, 1));
    // The tighter axis decides: a 1920 x 1080 window gives 0.5625, a viewport 607.5 wide and x =
    // 656.25.
    scale_ = std::min(w / RectTransform::REFERENCE_WIDTH, h / RectTransform::REFERENCE_HEIGHT);
    viewport_.width = RectTransform::REFERENCE_WIDTH * scale_;
    viewport_.height = RectTransform::REFERENCE_HEIGHT * scale_;
    viewport_.x = (w - viewport_.width) / 2;
    viewport_.y = (h - viewport_.height) / 2;
}

Rect CanvasScaler::ToWindow(const Rect& r) const {
    return Rect{viewport_.x + r.x * scale_, viewport_.y + r.y * scale_, r.width * scale_,
                r.height * scale_};
}

bool CanvasScaler::ToReference(float windowX, float windowY, float& x, float& y) const {
    x = (windowX - viewport_.x) / scale_;
    y = (windowY - viewport_.y) / scale_;
    return viewport_.Contains(windowX, windowY);
}

}  // namespace Engine
