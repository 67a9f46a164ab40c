#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ScrollRect::Reflect(TypeInfo<ScrollRect>& type) {
    type.Field("content", &ScrollRect::content);
    type.Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    type.Method("ScrollToTop", &ScrollRect::ScrollToTop);
}

void ScrollRect::Awake() {
    if (!content) {
        LogMissing("content");
    }
}

float ScrollRect::MaxOffset() const {
    auto* view = GetComponent<RectTransform>();
    if (!content || !view) {
        return 0;
    }
    return std::max(0.0f, content->Size().y - view->Size().y);
}

void ScrollRect::SetOffset(float offset) {
    const float was = offset_;
    offset_ = std::clamp(offset, 0.0f, MaxOffset());
    if (offset_ != was) {
        // The content moves at the next layout.
        Object().GetScene().MarkLayoutChanged();
    }
}

void ScrollRect::Apply() {
    if (!content) {
        return;
    }
    // The content may have shrunk since the last frame.
    offset_ = std::clamp(offset_, 0.0f, MaxOffset());
    const float height = content->Size().y;
    content->SetAnchorMin(Vector2{0, 0});
    content->SetAnchorMax(Vector2{1, 0});
    content->SetPivot(Vector2{0, 0});
    content->SetAnchoredPosition(Vector2{0, -offset_});
    // The content is as wide as the view; only its height is its own.
    content->SetSizeDelta(Vector2{0, height});
}

}  // namespace Engine
