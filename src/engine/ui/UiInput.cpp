#include "engine/ui/UiInput.h"

#include <algorithm>
#include <cmath>

#include "engine/Context.h"
#include "engine/Scene.h"
#include "engine/ui/ClickMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKind.h"
#include "engine/ui/UiTree.h"

namespace Engine {

// Both rectangles hold a point when it lies past the larger of their left edges and before the
// smaller of their right ones: compared with the same sums as Contains, so the same points.
UiInput::Target::Target(SceneObject* object, const Rect& rect, const Rect& clip, bool isMask)
    : object(object), rect(rect), clip(clip), isMask(isMask) {
    left = std::max(rect.x, clip.x);
    top = std::max(rect.y, clip.y);
    right = std::min(rect.x + rect.width, clip.x + clip.width);
    bottom = std::min(rect.y + rect.height, clip.y + clip.height);
}

namespace {

// What an object shows the pointer: its rectangle, whether it takes the pointer (an enabled
// click mask, button or toggle, or a picture or label marked as a target), whether it is a mask,
// and whether it clips its children, all in one walk over its components.
struct PointerFace {
    RectTransform* transform = nullptr;
    bool takes = false;
    bool isMask = false;
    bool clips = false;
};

// Adds what one interface component shows the pointer to the face: an enabled click mask takes
// it and makes the object a mask; so does nothing after it, the object taking it either way.
void AddTaker(const Component& c, std::uint8_t kind, PointerFace& face) {
    if (!c.Enabled()) {
        return;
    }
    if (kind & UI_CLICK_MASK) {
        face.isMask = face.takes = true;
    } else if (kind & UI_IMAGE) {
        face.takes = face.takes || static_cast<const Image&>(c).raycastTarget;
    } else if (kind & UI_TEXT) {
        face.takes = face.takes || static_cast<const Text&>(c).raycastTarget;
    } else if (kind & UI_SELECTABLE) {
        face.takes = true;
    }
}

PointerFace FaceOf(const SceneObject& object) {
    PointerFace face;
    for (const auto& c : object.Components()) {
        const std::uint8_t kind = UiKindOf(*c);
        if (kind == 0) {
            continue;
        }
        if ((kind & UI_RECT_TRANSFORM) && !face.transform) {
            face.transform = static_cast<RectTransform*>(c.get());
        }
        if (kind & UI_SCROLL_RECT) {
            face.clips = true;
        }
        AddTaker(*c, kind, face);
    }
    return face;
}

// Calls take with every object that takes the pointer, in tree order.
template <class Take>
void Visit(SceneObject& object, const Rect& parent, const Rect& clip, const Take& take) {
    if (!object.ActiveSelf()) {
        return;
    }
    const PointerFace face = FaceOf(object);
    const Rect rect = face.transform ? face.transform->RectIn(parent) : parent;
    if (face.takes) {
        take(UiInput::Target{&object, rect, clip, face.isMask});
    }
    const Rect childClip = face.clips ? clip.Intersect(rect) : clip;
    for (const auto& child : object.Children()) {
        Visit(*child, rect, childClip, take);
    }
}

// The same over a kept list of the tree's interface objects.
template <class Take>
void VisitKept(const UiTree& tree, const Rect& canvas, std::vector<Rect>& placed,
               const Take& take) {
    const std::vector<UiTree::Node>& nodes = tree.Nodes();
    const std::vector<UiTree::Part>& takers = tree.Takers();
    // Each node's rectangle and the clip of what lies under it, parents before children.
    // Only grown: the two scenes' lists take turns with it.
    if (placed.size() < nodes.size() * 2) {
        placed.resize(nodes.size() * 2);
    }
    for (std::uint32_t i = 0; i < nodes.size();) {
        const UiTree::Node& node = nodes[i];
        if (!node.object->ActiveSelf()) {
            i = node.end;
            continue;
        }
        PointerFace face{node.transform, false, false, node.clips};
        for (std::uint32_t t = node.firstTaker; t < node.firstTaker + node.takerCount; ++t) {
            AddTaker(*takers[t].component, takers[t].kind, face);
        }
        // Most of an interface is labels and pictures that let the pointer through, with
        // nothing under them: their rectangles are never asked for.
        if (!face.takes && node.end == i + 1) {
            ++i;
            continue;
        }
        const bool root = node.parent == i;
        const Rect& parent = root ? canvas : placed[node.parent * 2];
        const Rect& clip = root ? canvas : placed[node.parent * 2 + 1];
        const Rect rect = face.transform ? face.transform->RectIn(parent) : parent;
        if (face.takes) {
            take(UiInput::Target{node.object, rect, clip, face.isMask});
        }
        placed[i * 2] = rect;
        placed[i * 2 + 1] = face.clips ? clip.Intersect(rect) : clip;
        ++i;
    }
}

template <class Take>
void VisitScenes(Context& context, const Take& take) {
    const Rect canvas{0, 0, RectTransform::REFERENCE_WIDTH, RectTransform::REFERENCE_HEIGHT};
    if (Scene* active = context.ActiveScene()) {
        Visit(active->Root(), canvas, canvas, take);
    }
    Visit(context.PersistentScene().Root(), canvas, canvas, take);
}

// The object's first component of this kind, found by the kind kept on each component rather
// than by a cast through all of them (a hit is looked up for every button the player may press).
Component* OwnOfKind(const SceneObject& object, std::uint8_t kind) {
    for (const auto& c : object.Components()) {
        if (UiKindOf(*c) & kind) {
            return c.get();
        }
    }
    return nullptr;
}

Component* InParentOfKind(const SceneObject& object, std::uint8_t kind) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (Component* found = OwnOfKind(*o, kind)) {
            return found;
        }
    }
    return nullptr;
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
    SceneObject* found = nullptr;
    VisitScenes(context_, [&](const Target& target) {
        if (target.Takes(x, y)) {
            found = target.object;
        }
    });
    return HitOf(found);
}

void UiInput::CollectTargets(std::vector<Target>& targets) const {
    targets.clear();
    VisitScenes(context_, [&](const Target& target) { targets.push_back(target); });
}

void UiInput::CollectTargets(const UiTree* active, const UiTree& persistent,
                             std::vector<Target>& targets) {
    targets.clear();
    const Rect canvas{0, 0, RectTransform::REFERENCE_WIDTH, RectTransform::REFERENCE_HEIGHT};
    const auto take = [&](const Target& target) { targets.push_back(target); };
    if (active) {
        VisitKept(*active, canvas, placed_, take);
    }
    VisitKept(persistent, canvas, placed_, take);
}

UiInput::Hit UiInput::HitAmong(const std::vector<Target>& targets, float x, float y) const {
    // The topmost is the last in tree order.
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        if (it->Takes(x, y)) {
            return HitOf(it->object);
        }
    }
    return HitOf(nullptr);
}

UiInput::Hit UiInput::HitOf(SceneObject* found) {
    Hit hit;
    hit.object = found;
    if (!found) {
        return hit;
    }
    hit.mask = static_cast<ClickMask*>(OwnOfKind(*found, UI_CLICK_MASK));
    if (!hit.mask) {
        auto* selectable = static_cast<Selectable*>(InParentOfKind(*found, UI_SELECTABLE));
        hit.selectable = selectable && selectable->Enabled() ? selectable : nullptr;
    }
    hit.scroll = static_cast<ScrollRect*>(InParentOfKind(*found, UI_SCROLL_RECT));
    return hit;
}

void UiInput::PointerDown(float x, float y) {
    Press(HitTest(x, y), y);
}

void UiInput::Press(const Hit& hit, float y) {
    Cancel();
    pressed_ = hit;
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
    Release(x, y, nullptr);
}

void UiInput::Release(float x, float y, const std::vector<Target>* among) {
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
    // Among the targets of this very moment, the pressed button cannot have gone since: no frame
    // ran in between, so it needs no search of the trees.
    const bool stillThere =
        among ? !pressed.selectable || !pressed.selectable->Object().IsDestroyPending()
              : StillThere(pressed.selectable);
    if (pressed.selectable && stillThere) {
        pressed.selectable->SetPressed(false);
    }
    const Hit released = among ? HitAmong(*among, x, y) : HitTest(x, y);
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

void UiInput::ClickAmong(const std::vector<Target>& targets, float x, float y) {
    Press(HitAmong(targets, x, y), y);
    Release(x, y, &targets);
}

}  // namespace Engine
