/*
 * Turns anchors, pivot, offset and size delta into a rectangle on the canvas, and back again.
 * Reading goes up the tree: WorldRect asks for the parent's rectangle, which is worked out the
 * same way up to the canvas, and nothing is cached. RectIn does the forward sum, and SetWorldRect
 * solves it for size delta and offset with the anchors and pivot left alone. Place marks the
 * scene's layout as changed when a value really differs.
 */
#include "engine/ui/RectTransform.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace Engine {

namespace {

// The rectangle that children of this object are placed in: its own RectTransform's, the nearest
// one above it, or the canvas.
Rect PlacementRectOf(const SceneObject* object) {
    // Objects without a RectTransform are passed over, and a null object gives the whole canvas.
    for (const SceneObject* o = object; o; o = o->Parent()) {
        if (auto* rect = o->GetComponent<RectTransform>()) {
            return rect->WorldRect();
        }
    }
    return Rect{0, 0, RectTransform::REFERENCE_WIDTH, RectTransform::REFERENCE_HEIGHT};
}

}  // namespace

void RectTransform::Reflect(TypeInfo<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::anchorMin_);
    type.Field("anchorMax", &RectTransform::anchorMax_);
    type.Field("pivot", &RectTransform::pivot_);
    type.Field("anchoredPosition", &RectTransform::anchoredPosition_);
    type.Field("sizeDelta", &RectTransform::sizeDelta_);
    // A turn takes no part in RectIn: the rectangle is the same at any angle.
    type.Field("rotation", &RectTransform::rotation);
    type.Method("Stretch", &RectTransform::Stretch);
}

void RectTransform::Place(Vector2& field, Vector2 value) {
    // Writing the same value again must not mark the layout, so repeated placement costs no new
    // layout.
    if (field == value) {
        return;
    }
    field = value;
    Object().GetScene().MarkLayoutChanged();
}

void RectTransform::AnchorAt(Vector2 point) {
    SetAnchorMin(point);
    SetAnchorMax(point);
    SetPivot(point);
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

// The size delta is added to the span between the anchors, and the offset runs from the pivot's
// point in that span to the pivot of the rectangle. In a parent 1000 wide at x 0, anchors 0 and 1,
// pivot 0.5, size delta -100 and offset 0 give width 900 and x = 500 - 450 = 50.
Rect RectTransform::RectIn(const Rect& parent) const {
    const float minX = parent.x + anchorMin_.x * parent.width;
    const float spanX = (anchorMax_.x - anchorMin_.x) * parent.width;
    const float minY = parent.y + anchorMin_.y * parent.height;
    const float spanY = (anchorMax_.y - anchorMin_.y) * parent.height;
    Rect r;
    r.width = spanX + sizeDelta_.x;
    r.height = spanY + sizeDelta_.y;
    r.x = minX + spanX * pivot_.x + anchoredPosition_.x - pivot_.x * r.width;
    r.y = minY + spanY * pivot_.y + anchoredPosition_.y - pivot_.y * r.height;
    return r;
}

Vector2 RectTransform::Size() const {
    const Rect r = WorldRect();
    return Vector2{r.width, r.height};
}

void RectTransform::SetWidth(float width) {
    const Rect parent = ParentRect();
    // Only the part beyond the anchor span is stored: width 600 over a span of 500 keeps 100. The
    // pivot point stays put, so the edges move around it.
    SetSizeDelta(Vector2{width - (anchorMax_.x - anchorMin_.x) * parent.width, sizeDelta_.y});
}

void RectTransform::SetHeight(float height) {
    const Rect parent = ParentRect();
    SetSizeDelta(Vector2{sizeDelta_.x, height - (anchorMax_.y - anchorMin_.y) * parent.height});
}

void RectTransform::SetSize(float width, float height) {
    SetWidth(width);
    SetHeight(height);
}

// With no size delta or offset the result equals the parent's rectangle, whatever the pivot.
void RectTransform::Stretch() {
    SetAnchorMin(Vector2{0, 0});
    SetAnchorMax(Vector2{1, 1});
    SetSizeDelta(Vector2{0, 0});
    SetAnchoredPosition(Vector2{0, 0});
}

void RectTransform::SetWorldRect(const Rect& rect) {
    const Rect parent = ParentRect();
    const float spanX = (anchorMax_.x - anchorMin_.x) * parent.width;
    const float spanY = (anchorMax_.y - anchorMin_.y) * parent.height;
    SetSizeDelta(Vector2{rect.width - spanX, rect.height - spanY});
    const float anchorX = parent.x + anchorMin_.x * parent.width + spanX * pivot_.x;
    const float anchorY = parent.y + anchorMin_.y * parent.height + spanY * pivot_.y;
    // Reversing the RectIn example, x 50 and width 900 give 50 + 450 - 500 = 0.
    SetAnchoredPosition(Vector2{rect.x + pivot_.x * rect.width - anchorX,
                                rect.y + pivot_.y * rect.height - anchorY});
}

void RectTransform::OnParentChanged(SceneObject* oldParent, bool keepWorldPlacement) {
    if (!keepWorldPlacement) {
        return;
    }
    // Relies on the new parent being set already: the old rectangle is worked out from the old
    // parent, then SetWorldRect expresses it in the new one. A null old parent counts as the
    // canvas.
    SetWorldRect(RectIn(PlacementRectOf(oldParent)));
}

}  // namespace Engine
