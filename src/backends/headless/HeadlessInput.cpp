/*
 * Finds out what a click at an object's centre would reach, and performs clicks and wheel turns,
 * through the hit test of UiInput. The answers rest on layers of kept results: CheckTrees drops
 * object lists and found paths when a tree changes, LayOut drops hit targets and reached objects
 * when the layout changes, and what is missing is worked out on demand. A click's path goes
 * through Find to an object, whose centre Reached then tests after laying out. The calls refresh
 * what they use, so a caller need not lay out first.
 */
#include "backends/headless/HeadlessInput.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "backends/headless/ReadingOrder.h"
#include "engine/Context.h"
#include "engine/Error.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiKind.h"
#include "engine/ui/UiLayout.h"

namespace Engine {

namespace {

// Paths of one screen mostly differ in their last name and length ("Fire/Wood", "Fire/Tinder").
std::size_t SlotOf(std::string_view path) {
    std::size_t tail = 0;
    const std::size_t n = std::min<std::size_t>(path.size(), sizeof tail);
    if (n > 0) {
        std::memcpy(&tail, path.data() + path.size() - n, n);
    }
    return (tail ^ (tail >> 29) ^ (tail >> 41) ^ path.size()) * 0x9E3779B97F4A7C15ull >> 57;
}

}  // namespace

// The swap count stands beside the pointer because a new scene can be allocated at the address of
// a freed one.
HeadlessInput::Trees HeadlessInput::TreesNow() const {
    const Scene* active = context_.ActiveScene();
    return Trees{context_.SceneSwaps(), active, active ? active->TreeVersion() : 0,
                 context_.PersistentScene().TreeVersion()};
}

void HeadlessInput::CheckTrees() const {
    const Trees now = TreesNow();
    if (now == treesTaken_) {
        return;
    }
    // Each scene's list is taken again only when its own tree changed.
    activeTaken_ = activeTaken_ && now.sceneSwaps == treesTaken_.sceneSwaps &&
                   now.active == treesTaken_.active &&
                   now.activeVersion == treesTaken_.activeVersion;
    persistentTaken_ = persistentTaken_ && now.persistentVersion == treesTaken_.persistentVersion;
    treesTaken_ = now;
    // The slots of recent_ point at keys in found_, and clearing it leaves those pointers
    // dangling. The raised epoch keeps Find from following them, so the two lines belong together.
    found_.clear();
    ++foundEpoch_;
}

void HeadlessInput::TakeLists() {
    CheckTrees();
    if (!activeTaken_) {
        if (Scene* active = context_.ActiveScene()) {
            activeTree_.Take(active->Root());
        }
        // Marked as taken even without an active scene. The old list then stays in activeTree_, so
        // its users check for an active scene first.
        activeTaken_ = true;
    }
    if (!persistentTaken_) {
        persistentTree_.Take(context_.PersistentScene().Root());
        persistentTaken_ = true;
    }
}

SceneObject* HeadlessInput::Find(std::string_view path) const {
    CheckTrees();
    Recent& recent = recent_[SlotOf(path) % recent_.size()];
    // The epoch must be compared first: an unfilled slot has a null path, but its epoch is 0 while
    // foundEpoch_ starts at 1.
    if (recent.epoch == foundEpoch_ && *recent.path == path) {
        return recent.object;
    }
    auto known = found_.find(path);
    if (known == found_.end()) {
        SceneObject* found = nullptr;
        if (Scene* active = context_.ActiveScene()) {
            found = active->Find(path);
        }
        if (!found) {
            found = context_.PersistentScene().Find(path);
        }
        // A path found in neither scene is kept as null, so asking again costs no search until a
        // tree changes.
        known = found_.emplace(std::string(path), found).first;
    }
    // Growth of an unordered_map does not move its keys, so this pointer holds until found_ is
    // cleared.
    recent = Recent{foundEpoch_, &known->first, known->second};
    return known->second;
}

HeadlessInput::Moment HeadlessInput::Now() const {
    const Scene* active = context_.ActiveScene();
    return Moment{context_.SceneSwaps(), active, active ? active->LayoutVersion() : 0,
                  context_.PersistentScene().LayoutVersion()};
}

void HeadlessInput::LayOut() {
    const Moment now = Now();
    if (now == laidOut_) {
        return;
    }
    TakeLists();
    Scene* active = context_.ActiveScene();
    // The active scene under the persistent one, as a frame lays them out.
    if (active) {
        UiLayout::Apply(activeTree_);
    }
    UiLayout::Apply(persistentTree_);
    // Taken after the layout: what it placed is part of the state it leaves, not a change.
    laidOut_ = Now();
    // What was reached and the targets belong to the layout before this one; kept any longer, they
    // would answer for old positions.
    reached_.clear();
    targetsTaken_ = false;
}

void HeadlessInput::TakeTargets() {
    if (targetsTaken_) {
        return;
    }
    input_.CollectTargets(context_.ActiveScene() ? &activeTree_ : nullptr, persistentTree_,
                          targets_);
    targetsTaken_ = true;
}

UiInput::Hit HeadlessInput::HitAt(float x, float y) {
    LayOut();
    TakeTargets();
    return input_.HitAmong(targets_, x, y);
}

// What a click at the centre of the object reaches: the object's own button or toggle, or
// whatever lies on top of it.
SceneObject* HeadlessInput::Reached(SceneObject& object, float& x, float& y) {
    LayOut();
    // The kept centre is handed back along with the object, since Click goes on to click at x and
    // y.
    for (const Reach& known : reached_) {
        if (known.object == &object) {
            x = known.x;
            y = known.y;
            return known.reached;
        }
    }
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) {
        throw Error("cannot click " + object.Path() + ": it has no RectTransform");
    }
    const Rect r = rect->WorldRect();
    x = r.x + r.width / 2;
    y = r.y + r.height / 2;
    const UiInput::Hit hit = HitAt(x, y);
    // The hit counts as the object's own when its selectable sits on the object, whichever object
    // the hit itself names. Otherwise the hit's object is returned, which Click reports as the
    // cover, or null.
    SceneObject* reached =
        hit.selectable && &hit.selectable->Object() == &object ? &object : hit.object;
    reached_.push_back(Reach{&object, reached, x, y});
    return reached;
}

// A missing or inactive object gives false here, where Click throws.
bool HeadlessInput::IsClickable(std::string_view path) {
    SceneObject* object = Find(path);
    if (!object || !object->ActiveInHierarchy()) {
        return false;
    }
    // Found by its kind, kept on the component: no cast through the object's components.
    Selectable* selectable = nullptr;
    for (const auto& c : object->Components()) {
        if (UiKindOf(*c) & UI_SELECTABLE) {
            selectable = static_cast<Selectable*>(c.get());
            break;
        }
    }
    float x = 0, y = 0;
    // Asked in this order, a button that is not interactable costs no hit test.
    return selectable && selectable->IsInteractable() && Reached(*object, x, y) == object;
}

void HeadlessInput::Click(std::string_view path) {
    SceneObject* object = Find(path);
    const std::string name(path);
    if (!object) {
        throw Error("cannot click " + name + ": there is no such object");
    }
    if (!object->ActiveInHierarchy()) {
        throw Error("cannot click " + name + ": it is not active");
    }
    float x = 0, y = 0;
    SceneObject* reached = Reached(*object, x, y);
    if (reached != object) {
        throw Error("cannot click " + name + ": it is covered by " +
                    (reached ? reached->Path() : std::string("nothing that takes clicks")));
    }
    // Reached left the targets of this very layout: the click needs no walk of its own.
    TakeTargets();
    input_.ClickAmong(targets_, x, y);
}

std::vector<HeadlessInput::Pressable> HeadlessInput::Pressables() {
    std::vector<Pressable> found;
    Scene* active = context_.ActiveScene();
    if (!active) {
        return found;
    }
    // One layout for the whole look, then each centre hit-tested as a click would be.
    LayOut();
    // The candidates come from the active scene alone, but the hit test takes in the persistent
    // scene too, so a button under a persistent overlay is left out.
    for (Component* component : activeTree_.ActiveOf(UI_SELECTABLE)) {
        auto* selectable = static_cast<Selectable*>(component);
        auto* rect = selectable->Object().GetComponent<RectTransform>();
        if (!rect || !selectable->IsInteractable()) {
            continue;
        }
        const Rect r = rect->WorldRect();
        if (HitAt(r.x + r.width / 2, r.y + r.height / 2).selectable == selectable) {
            found.push_back(Pressable{selectable, r});
        }
    }
    return found;
}

std::vector<HeadlessInput::Pressable> HeadlessInput::PressablesInReadingOrder() {
    std::vector<Pressable> found = Pressables();
    SortInReadingOrder(found, [](const Pressable& p) { return p.rect; });
    return found;
}

std::vector<ScrollRect*> HeadlessInput::ScrollViews() {
    std::vector<ScrollRect*> found;
    Scene* active = context_.ActiveScene();
    if (!active) {
        return found;
    }
    TakeLists();
    for (Component* component : activeTree_.ActiveOf(UI_SCROLL_RECT)) {
        auto* view = static_cast<ScrollRect*>(component);
        auto* rect = view->Object().GetComponent<RectTransform>();
        if (!rect || !view->Enabled() || view->MaxOffset() <= 0) {
            continue;
        }
        const Rect r = rect->WorldRect();
        // When another view takes the wheel at this centre, or something covers it, the view is
        // not listed.
        if (HitAt(r.x + r.width / 2, r.y + r.height / 2).scroll == view) {
            found.push_back(view);
        }
    }
    return found;
}

bool HeadlessInput::ScrollPages(int pages) {
    const std::vector<ScrollRect*> views = ScrollViews();
    if (views.empty()) {
        return false;
    }
    ScrollRect& view = *views.front();
    constexpr float PAGE_SHARE = 0.8f;  // a line or two of the last page stays in sight
    // ScrollViews lists only views that have a RectTransform, so the pointer is not checked again.
    const float height = view.Object().GetComponent<RectTransform>()->WorldRect().height;
    // Turns a distance into notches: for a view 500 high with a sensitivity of 40, one page is 500
    // * 0.8 / 40 = 10 notches, and -1 page gives -10.
    Wheel(view.Object().Path(), pages * height * PAGE_SHARE / view.scrollSensitivity);
    return true;
}

void HeadlessInput::Wheel(std::string_view path, float notches) {
    SceneObject* object = Find(path);
    if (!object) {
        throw Error("cannot scroll " + std::string(path) + ": there is no such object");
    }
    auto* rect = object->GetComponent<RectTransform>();
    if (!rect) {
        throw Error("cannot scroll " + std::string(path) + ": it has no RectTransform");
    }
    // Must come before the rectangle is read, so the wheel turns where the object stands now. Only
    // the point is passed on, not the object.
    LayOut();
    const Rect r = rect->WorldRect();
    input_.Wheel(r.x + r.width / 2, r.y + r.height / 2, notches);
}

}  // namespace Engine
