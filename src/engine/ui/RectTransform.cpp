#include "engine/ui/RectTransform.h"

#include "engine/SceneObject.h"

namespace Engine {

namespace {

// The rectangle that children of this object are placed in: its own RectTransform's, the nearest
// one above it, or the canvas.
Rect PlacementRectOf(const SceneObject* object) {
    for (const SceneObject* o = object; o; o = o->Parent()) {
        if (auto* rect = o->GetComponent<RectTransform>()) {
            return rect->WorldRect();
        }
    }
    return Rect{0, 0, RectTransform::REFERENCE_WIDTH, RectTransform::REFERENCE_HEIGHT};
}

}  // namespace

void RectTransform::Reflect(TypeInfo<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::anchorMin);
    type.Field("anchorMax", &RectTransform::anchorMax);
    type.Field("pivot", &RectTransform::pivot);
    type.Field("anchoredPosition", &RectTransform::anchoredPosition);
    type.Field("sizeDelta", &RectTransform::sizeDelta);
    type.Field("rotation", &RectTransform::rotation);
    type.Method("Stretch", &RectTransform::Stretch);
}

RectTransform* RectTransform::Of(const SceneObject* object) {
    return object ? object->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
    return PlacementRectOf(Object().Parent());
}

Rect RectTransform::WorldRect() const {
    return RectIn(ParentRect());
}

Rect RectTransform::RectIn(const Rect& parent) const {
    const float minX = parent.x + anchorMin.x * parent.width;
    const float spanX = (anchorMax.x - anchorMin.x) * parent.width;
    const float minY = parent.y + anchorMin.y * parent.height;
    const float spanY = (anchorMax.y - anchorMin.y) * parent.height;
    Rect r;
    r.width = spanX + sizeDelta.x;
    r.height = spanY + sizeDelta.y;
    r.x = minX + spanX * pivot.x + anchoredPosition.x - pivot.x * r.width;
    r.y = minY + spanY * pivot.y + anchoredPosition.y - pivot.y * r.height;
    return r;
}

Vector2 RectTransform::Size() const {
    const Rect r = WorldRect();
    return Vector2{r.width, r.height};
}

void RectTransform::SetWidth(float width) {
    const Rect parent = ParentRect();
    sizeDelta.x = width - (anchorMax.x - anchorMin.x) * parent.width;
}

void RectTransform::SetHeight(float height) {
    const Rect parent = ParentRect();
    sizeDelta.y = height - (anchorMax.y - anchorMin.y) * parent.height;
}

void RectTransform::SetSize(float width, float height) {
    SetWidth(width);
    SetHeight(height);
}

void RectTransform::Stretch() {
    anchorMin = Vector2{0, 0};
    anchorMax = Vector2{1, 1};
    sizeDelta = Vector2{0, 0};
    anchoredPosition = Vector2{0, 0};
}

void RectTransform::SetWorldRect(const Rect& rect) {
    const Rect parent = ParentRect();
    const float spanX = (anchorMax.x - anchorMin.x) * parent.width;
    const float spanY = (anchorMax.y - anchorMin.y) * parent.height;
    sizeDelta = Vector2{rect.width - spanX, rect.height - spanY};
    const float anchorX = parent.x + anchorMin.x * parent.width + spanX * pivot.x;
    const float anchorY = parent.y + anchorMin.y * parent.height + spanY * pivot.y;
    anchoredPosition =
        Vector2{rect.x + pivot.x * rect.width - anchorX, rect.y + pivot.y * rect.height - anchorY};
}

void RectTransform::OnParentChanged(SceneObject* oldParent, bool keepWorldPlacement) {
    if (!keepWorldPlacement) {
        return;
    }
    SetWorldRect(RectIn(PlacementRectOf(oldParent)));
}

}  // namespace Engine
