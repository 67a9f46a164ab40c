/*
 * Walks the active children that have a RectTransform in tree order and writes each one's anchors,
 * size and offset, while one running length records where the next begins. The vertical flag picks
 * which axis that length follows. Children are measured against this object's own rectangle, and
 * only after the last is placed may that rectangle take on the total length.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void LayoutGroup::Reflect(TypeInfo<LayoutGroup>& type) {
    type.Field("paddingLeft", &LayoutGroup::paddingLeft);
    type.Field("paddingRight", &LayoutGroup::paddingRight);
    type.Field("paddingTop", &LayoutGroup::paddingTop);
    type.Field("paddingBottom", &LayoutGroup::paddingBottom);
    type.Field("spacing", &LayoutGroup::spacing);
    type.Field("childControlCross", &LayoutGroup::childControlCross);
    type.Field("fitContent", &LayoutGroup::fitContent);
}

void LayoutGroup::Apply() {
    auto* own = GetComponent<RectTransform>();
    if (!own) {
        return;
    }
    const Rect parent = own->ParentRect();
    Rect area = own->RectIn(parent);
    // Children are placed from this rectangle's top left; their anchors and pivot are set so that
    // the numbers they keep are plain offsets.
    float along = vertical_ ? paddingTop : paddingLeft;
    bool first = true;
    for (const auto& child : Object().Children()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect) {
            continue;
        }
        // Measured before AnchorAt, because RectIn depends on the anchors and pivot that it
        // overwrites.
        const Rect was = rect->RectIn(area);
        rect->AnchorAt(Vector2{0, 0});
        // The gap goes before every placed child but the first. Going down with top padding 10,
        // spacing 5 and heights 40 and 60, the children start at 10 and 55 and the length ends at
        // 115.
        if (!first) {
            along += spacing;
        }
        first = false;
        if (vertical_) {
            const float width =
                childControlCross ? area.width - paddingLeft - paddingRight : was.width;
            rect->SetSizeDelta(Vector2{width, was.height});
            rect->SetAnchoredPosition(Vector2{paddingLeft, along});
            along += was.height;
        } else {
            const float height =
                childControlCross ? area.height - paddingTop - paddingBottom : was.height;
            rect->SetSizeDelta(Vector2{was.width, height});
            rect->SetAnchoredPosition(Vector2{along, paddingTop});
            along += was.width;
        }
    }
    if (fitContent) {
        along += vertical_ ? paddingBottom : paddingRight;
        if (vertical_) {
            area.height = along;
        } else {
            area.width = along;
        }
        // The area keeps its x and y, so the offsets just given to the children still hold.
        own->SetWorldRect(area);
    }
}

}  // namespace Engine
