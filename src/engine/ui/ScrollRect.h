#pragma once
// A vertical scroll view: its own rectangle is the window onto a taller content rectangle, moved
// by the mouse wheel and by dragging. What lies outside the view is neither drawn nor clickable.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {

class RectTransform;

class ScrollRect : public Component {
public:
    RectTransform* content = nullptr;
    float scrollSensitivity = 120;  // reference units per wheel notch

    static void Reflect(TypeInfo<ScrollRect>& type);

    // Reference units scrolled from the top; kept between 0 and the content's overhang.
    float Offset() const { return offset_; }
    void SetOffset(float offset);
    void ScrollToTop() { SetOffset(0); }
    // A wheel turn: positive notches move the content up (towards the end of the list).
    void Wheel(float notches) { SetOffset(offset_ + notches * scrollSensitivity); }
    // A drag of the pointer by dy reference units (down is positive: the content follows).
    void Drag(float dy) { SetOffset(offset_ - dy); }
    float MaxOffset() const;
    // Puts the content at the offset, anchored to the top of the view.
    void Apply();

protected:
    void Awake() override;

private:
    float offset_ = 0;
};

}  // namespace Engine
