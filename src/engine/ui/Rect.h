#pragma once
// A rectangle on the canvas in reference units. The canvas is 1080 x 1920 with its origin at the
// top left and y growing downwards, the way a screen is read.
#include <algorithm>

namespace Engine {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
    bool Contains(float px, float py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    Rect Intersect(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float top = std::max(y, other.y);
        const float right = std::min(Right(), other.Right());
        const float bottom = std::min(Bottom(), other.Bottom());
        return Rect{left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Engine
