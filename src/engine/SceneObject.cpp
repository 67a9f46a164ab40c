#include "engine/SceneObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>

#include "engine/Context.h"
#include "engine/Error.h"
#include "engine/Scene.h"

namespace Engine {

namespace {
// Shared by the scenes of every thread: an object moved from one scene into another keeps
// stamps that mean the same in both.
std::atomic<std::uint64_t> changeClock{0};
// The latest tick at which a list of a tree's objects was taken.
std::atomic<std::uint64_t> lastTakeTick{0};

std::uint64_t NextTick() {
    return changeClock.fetch_add(1, std::memory_order_relaxed) + 1;
}
}  // namespace

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), changedAt_(NextTick()) {}

std::uint64_t SceneObject::ChangeClock() {
    return changeClock.load(std::memory_order_relaxed);
}

void SceneObject::NoteChanged() {
    const std::uint64_t tick = NextTick();
    // An ancestor stamped after the last list was taken (of any tree) reads as changed to every
    // list taken before, and as unchanged to every one taken after, with this tick as with its
    // own: the way up ends there. A scene being built or copied stamps only the new object and
    // its parent.
    const std::uint64_t lastTake = lastTakeTick.load(std::memory_order_relaxed);
    changedAt_ = tick;
    for (SceneObject* o = parent_; o && o->changedAt_ <= lastTake; o = o->parent_) {
        o->changedAt_ = tick;
    }
}

void SceneObject::NoteTaken(std::uint64_t tick) {
    std::uint64_t last = lastTakeTick.load(std::memory_order_relaxed);
    while (last < tick &&
           !lastTakeTick.compare_exchange_weak(last, tick, std::memory_order_relaxed)) {
    }
}

void SceneObject::NoteMoved() {
    // What lies under a moved object is somewhere else too: a list that follows changes finds
    // an unchanged object where it was.
    NoteChanged();
    const std::uint64_t tick = changedAt_;
    const auto stamp = [tick](auto& self, SceneObject& object) -> void {
        object.changedAt_ = tick;
        for (auto& child : object.children_) {
            self(self, *child);
        }
    };
    stamp(stamp, *this);
}

SceneObject::~SceneObject() {
    // Children first, then our own components; nothing of ours may stay on the bus.
    childIndex_.reset();
    children_.clear();
    Context& ctx = scene_->Ctx();
    for (auto& c : components_) {
        ctx.Bus().RemoveAllOf(c.get());
        ctx.Routine().CancelOwner(c.get());
    }
    components_.clear();
}

Context& SceneObject::Ctx() const {
    return scene_->Ctx();
}

std::string SceneObject::Path() const {
    if (!parent_) {
        return "";
    }
    std::string parentPath = parent_->Path();
    return parentPath.empty() ? name_ : parentPath + "/" + name_;
}

SceneObject* SceneObject::CreateChild(std::string name) {
    return scene_->CreateObject(std::move(name), this);
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) {
            return false;
        }
    }
    return true;
}

bool SceneObject::IsDescendantOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = parent_; o; o = o->parent_) {
        if (o == ancestor) {
            return true;
        }
    }
    return false;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPlacement) {
    if (!parent_) {
        throw Error("the root of a scene cannot be moved");
    }
    if (!newParent) {
        newParent = &scene_->Root();
    }
    if (newParent == parent_) {
        return;
    }
    if (newParent == this || newParent->IsDescendantOf(this)) {
        throw Error(fmt::format("{} cannot become a child of its own descendant {}", name_,
                                newParent->name_));
    }
    const bool wasActive = ActiveInHierarchy();
    SceneObject* oldParent = parent_;
    auto& siblings = oldParent->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    oldParent->ForgetChildIndex();
    oldParent->AddFrameWork(-static_cast<std::int64_t>(frameWork_));
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));
    newParent->ChildAdded(*this);
    newParent->AddFrameWork(frameWork_);
    Scene* oldScene = scene_;
    if (&newParent->GetScene() != scene_) {
        AdoptScene(newParent->GetScene());
    }
    oldScene->MarkTreeChanged();
    scene_->MarkTreeChanged();
    oldParent->NoteChanged();
    NoteMoved();

    for (auto& c : components_) {
        c->OnParentChanged(oldParent, keepWorldPlacement);
    }
    const bool nowActive = ActiveInHierarchy();
    if (scene_->IsLive() && wasActive != nowActive) {
        nowActive ? BecameActive() : BecameInactive();
    }
}

void SceneObject::AdoptScene(Scene& scene) {
    scene_ = &scene;
    for (auto& child : children_) {
        child->AdoptScene(scene);
    }
}

int SceneObject::SiblingIndex() const {
    if (!parent_) {
        return 0;
    }
    auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent_) {
        return;
    }
    auto& siblings = parent_->children_;
    const int from = SiblingIndex();
    const int last = static_cast<int>(siblings.size()) - 1;
    const int to = std::clamp(index, 0, last);
    if (from == to) {
        return;
    }
    std::unique_ptr<SceneObject> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
    parent_->ForgetChildIndex();
    scene_->MarkTreeChanged();
    parent_->NoteChanged();
}

void SceneObject::SetAsLastSibling() {
    if (parent_) {
        SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
    }
}

void SceneObject::SetName(std::string name) {
    if (name == name_) {
        return;
    }
    name_ = std::move(name);
    // The paths and lists found before may lead elsewhere; the update order holds.
    scene_->ForgetPaths();
    if (parent_) {
        parent_->ForgetChildIndex();
    }
}

void SceneObject::ChildAdded(SceneObject& child) {
    if (childIndex_) {
        childIndex_->emplace(child.name_, &child);
    }
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    if (children_.size() < INDEX_CHILDREN_FROM) {
        for (auto& child : children_) {
            if (child->name_ == name) {
                return child.get();
            }
        }
        return nullptr;
    }
    if (!childIndex_) {
        childIndex_ = std::make_unique<std::unordered_map<std::string_view, SceneObject*>>();
        childIndex_->reserve(children_.size());
        for (auto& child : children_) {
            childIndex_->emplace(child->name_, child.get());
        }
    }
    auto found = childIndex_->find(name);
    return found == childIndex_->end() ? nullptr : found->second;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty() && current) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) {
            continue;
        }
        current = current->FindChild(part);
    }
    return const_cast<SceneObject*>(current);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    const bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    // The update order leaves out what is started and has no frame step: switching a subtree of
    // only such components (a falling streak, a plain picture) changes the order in nothing.
    if (HoldsFrameWork()) {
        scene_->MarkStructureChanged();
    } else {
        scene_->MarkLayoutChanged();
    }
    const bool nowActive = ActiveInHierarchy();
    if (scene_->IsLive() && wasActive != nowActive) {
        nowActive ? BecameActive() : BecameInactive();
    }
}

void SceneObject::AddFrameWork(std::int64_t delta) {
    for (SceneObject* o = this; o; o = o->parent_) {
        o->frameWork_ = static_cast<std::uint32_t>(o->frameWork_ + delta);
    }
}

bool SceneObject::HasTag(std::string_view tag) const {
    return std::find(tags_.begin(), tags_.end(), tag) != tags_.end();
}

void SceneObject::AddTag(std::string tag) {
    if (!HasTag(tag)) {
        tags_.push_back(std::move(tag));
        scene_->ForgetPaths();
    }
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->object_ = this;
    components_.push_back(std::move(component));
    if (c->HasFrameWork()) {
        AddFrameWork(1);
    }
    scene_->MarkTreeChanged();
    NoteChanged();
    if (scene_->IsLive() && ActiveInHierarchy()) {
        c->RunAwake(*scene_);
        if (c->enabled_ && !c->destroyed_ && c->Object().ActiveInHierarchy() &&
            !c->enabledCalled_) {
            c->RunOnEnable(*scene_);
        }
    }
    return c;
}

void SceneObject::Destroy() {
    if (destroyPending_ || !parent_) {
        return;
    }
    destroyPending_ = true;
    scene_->QueueDestroy(this);
}

namespace {

// The snapshots that the lifecycle sweeps walk (a call may add components or move objects),
// stacked as sweeps nest: one buffer per thread that keeps its room, rather than two vectors
// made and freed for every object of a scene that starts or stops. Read by index, as a nested
// sweep may move the buffer.
template <class T>
class Snapshot {
public:
    template <class Owned>
    explicit Snapshot(const std::vector<std::unique_ptr<Owned>>& items)
        : stack_(Stack()), base_(stack_.size()) {
        for (const auto& item : items) {
            stack_.push_back(item.get());
        }
        end_ = stack_.size();
    }
    ~Snapshot() { stack_.resize(base_); }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    std::size_t Size() const { return end_ - base_; }
    T* operator[](std::size_t i) const { return stack_[base_ + i]; }

private:
    static std::vector<T*>& Stack() {
        thread_local std::vector<T*> stack;
        return stack;
    }
    std::vector<T*>& stack_;
    std::size_t base_;
    std::size_t end_ = 0;
};

}  // namespace

void SceneObject::BecameActive() {
    {
        Snapshot<Component> comps(components_);
        for (std::size_t i = 0; i < comps.Size(); ++i) {
            Component* c = comps[i];
            if (c->destroyed_ || !ActiveInHierarchy()) {
                continue;
            }
            if (!c->awoken_) {
                c->RunAwake(*scene_);
            }
            if (c->enabled_ && !c->enabledCalled_ && ActiveInHierarchy()) {
                c->RunOnEnable(*scene_);
            }
        }
    }
    Snapshot<SceneObject> kids(children_);
    for (std::size_t i = 0; i < kids.Size(); ++i) {
        SceneObject* child = kids[i];
        if (child->parent_ == this && child->activeSelf_ && ActiveInHierarchy()) {
            child->BecameActive();
        }
    }
}

void SceneObject::BecameInactive() {
    {
        Context& ctx = scene_->Ctx();
        Snapshot<Component> comps(components_);
        for (std::size_t i = 0; i < comps.Size(); ++i) {
            Component* c = comps[i];
            ctx.Routine().CancelOwner(c);
            if (c->enabledCalled_) {
                c->RunOnDisable(*scene_);
            }
        }
    }
    Snapshot<SceneObject> kids(children_);
    for (std::size_t i = 0; i < kids.Size(); ++i) {
        SceneObject* child = kids[i];
        if (child->parent_ == this && child->activeSelf_) {
            child->BecameInactive();
        }
    }
}

}  // namespace Engine
