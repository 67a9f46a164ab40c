#include "engine/ui/UiInput.h"

#include <cmath>

#include "engine/Context.h"
#include "engine/Scene.h"
#include "engine/ui/ClickMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

bool TakesPointer(const SceneObject& object, bool& isMask) {
    bool takes = false;
    for (const auto& c : object.Components()) {
        if (!c->Enabled()) {
            continue;
        }
        if (dynamic_cast<ClickMask*>(c.get())) {
            isMask = true;
            return true;
        }
        if (auto* image = dynamic_cast<Image*>(c.get())) {
            takes = takes || image->raycastTarget;
        } else if (auto* text = dynamic_cast<Text*>(c.get())) {
            takes = takes || text->raycastTarget;
        } else if (dynamic_cast<Selectable*>(c.get())) {
            takes = true;
        }
    }
    return takes;
}

void Visit(SceneObject& object, const Rect& parent, const Rect& clip, float x, float y,
           SceneObject*& found) {
    if (!object.ActiveSelf()) {
        return;
    }
    auto* transform = object.GetComponent<RectTransform>();
    const Rect rect = transform ? transform->RectIn(parent) : parent;
    bool isMask = false;
    if (TakesPointer(object, isMask) && (isMask || (rect.Contains(x, y) && clip.Contains(x, y)))) {
        found = &object;
    }
    const Rect childClip = object.GetComponent<ScrollRect>() ? clip.Intersect(rect) : clip;
    for (const auto& child : object.Children()) {
        Visit(*child, rect, childClip, x, y, found);
    }
}

bool HoldsComponent(const SceneObject& object, const Component* wanted) {
    for (const auto& c : object.Components()) {
        if (c.get() == wanted) {
            return !object.IsDestroyPending();
        }
    }
    for (const auto& child : object.Children()) {
        if (HoldsComponent(*child, wanted)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// What was pressed may have been destroyed since (a scene change between press and release).
bool UiInput::StillThere(const Component* component) const {
    if (!component) {
        return false;
    }
    if (Scene* active = context_.ActiveScene();
        active && HoldsComponent(active->Root(), component)) {
        return true;
    }
    return HoldsComponent(context_.PersistentScene().Root(), component);
}

UiInput::Hit UiInput::HitTest(float x, float y) const {
    const Rect canvas{0, 0, RectTransform::REFERENCE_WIDTH, RectTransform::REFERENCE_HEIGHT};
    SceneObject* found = nullptr;
    if (Scene* active = context_.ActiveScene()) {
        Visit(active->Root(), canvas, canvas, x, y, found);
    }
    Visit(context_.PersistentScene().Root(), canvas, canvas, x, y, found);
    Hit hit;
    hit.object = found;
    if (!found) {
        return hit;
    }
    hit.mask = found->GetComponent<ClickMask>();
    if (!hit.mask) {
        auto* selectable = found->GetComponentInParent<Selectable>();
        hit.selectable = selectable && selectable->Enabled() ? selectable : nullptr;
    }
    hit.scroll = found->GetComponentInParent<ScrollRect>();
    return hit;
}

void UiInput::PointerDown(float x, float y) {
    Cancel();
    pressed_ = HitTest(x, y);
    down_ = true;
    dragging_ = false;
    downY_ = lastY_ = y;
    if (pressed_.selectable) {
        pressed_.selectable->SetPressed(true);
    }
}

void UiInput::PointerMove(float x, float y) {
    if (!down_) {
        return;
    }
    if (pressed_.scroll && !StillThere(pressed_.scroll)) {
        pressed_ = Hit{};
        down_ = false;
        return;
    }
    if (!dragging_ && pressed_.scroll && std::fabs(y - downY_) >= DRAG_THRESHOLD) {
        dragging_ = true;
        if (pressed_.selectable) {
            pressed_.selectable->SetPressed(false);
            pressed_.selectable = nullptr;
        }
    }
    if (dragging_) {
        pressed_.scroll->Drag(y - lastY_);
    }
    lastY_ = y;
}

void UiInput::PointerUp(float x, float y) {
    if (!down_) {
        return;
    }
    PointerMove(x, y);
    down_ = false;
    const Hit pressed = pressed_;
    pressed_ = Hit{};
    if (dragging_) {
        return;
    }
    if (pressed.selectable && StillThere(pressed.selectable)) {
        pressed.selectable->SetPressed(false);
    }
    const Hit released = HitTest(x, y);
    if (pressed.mask && released.mask == pressed.mask) {
        pressed.mask->OnPointerClick();
    } else if (pressed.selectable && released.selectable == pressed.selectable) {
        pressed.selectable->OnPointerClick();
    }
}

void UiInput::Cancel() {
    if (pressed_.selectable && StillThere(pressed_.selectable)) {
        pressed_.selectable->SetPressed(false);
    }
    pressed_ = Hit{};
    down_ = false;
    dragging_ = false;
}

void UiInput::Wheel(float x, float y, float notches) {
    const Hit hit = HitTest(x, y);
    if (hit.scroll && !hit.mask) {
        hit.scroll->Wheel(notches);
    }
}

void UiInput::Click(float x, float y) {
    PointerDown(x, y);
    PointerUp(x, y);
}

}  // namespace Engine
