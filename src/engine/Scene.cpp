#include "engine/Scene.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Context.h"

namespace Engine {

Scene::Scene(Context& context, std::string name)
    : context_(context), name_(std::move(name)), root_(std::make_unique<SceneObject>(*this, "")) {}

Scene::~Scene() {
    Unload();
    if (arena_) {
        arena_->Drop();
    }
}

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent) {
    if (!parent) {
        parent = root_.get();
    }
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject* raw = object.get();
    raw->parent_ = parent;
    parent->children_.push_back(std::move(object));
    parent->ChildAdded(*raw);
    MarkTreeChanged();
    raw->NoteChanged();
    return raw;
}

template <class Walk>
SceneObject* Scene::Kept(FoundMap& kept, std::string_view key, Walk&& walk) const {
    auto found = kept.find(key);
    if (found != kept.end() && found->second.treeVersion == treeVersion_) {
        return found->second.object;
    }
    SceneObject* object = walk();
    if (found != kept.end()) {
        found->second = {object, treeVersion_};
        return object;
    }
    // Made-up paths (a list's rows by number) must not grow the map without end.
    if (kept.size() >= MAX_FOUND_PATHS) {
        kept.clear();
    }
    kept.emplace(std::string(key), FoundPath{object, treeVersion_});
    return object;
}

SceneObject* Scene::Find(std::string_view path) const {
    return Kept(foundPaths_, path, [&] { return root_->Find(path); });
}

static void CollectTagged(SceneObject& object, std::string_view tag,
                          std::vector<SceneObject*>& found) {
    if (object.HasTag(tag)) {
        found.push_back(&object);
    }
    for (auto& child : object.Children()) {
        CollectTagged(*child, tag, found);
    }
}

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    CollectTagged(*root_, tag, found);
    return found;
}

static SceneObject* FirstTagged(SceneObject& object, std::string_view tag) {
    if (object.HasTag(tag)) {
        return &object;
    }
    for (auto& child : object.Children()) {
        if (SceneObject* found = FirstTagged(*child, tag)) {
            return found;
        }
    }
    return nullptr;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    return Kept(foundTags_, tag, [&] { return FirstTagged(*root_, tag); });
}

namespace {

// Runs one call of a component, logging what it throws with the object's path. A template, so
// that the per-frame calls need no std::function.
template <class Call>
void Guarded(Context& context, Component& component, const char* what, Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        context.Logger().Error(e.what(), &component.Object());
    } catch (...) {
        context.Logger().Error(fmt::format("an unknown error in {}", what), &component.Object());
    }
}

}  // namespace

void Scene::Guard(Component& component, const char* what, const std::function<void()>& call) {
    Guarded(context_, component, what, call);
}

void Scene::Start() {
    if (live_) {
        return;
    }
    live_ = true;
    root_->BecameActive();
}

void Scene::CollectOrder(SceneObject& object) {
    if (!object.activeSelf_ || object.frameWork_ == 0) {
        return;
    }
    for (auto& c : object.components_) {
        // A started component without a frame step has nothing left to be called for here.
        if (!c->started_ || c->updates_) {
            order_.push_back(c.get());
        }
    }
    for (auto& child : object.children_) {
        CollectOrder(*child);
    }
}

void Scene::Update() {
    if (!live_) {
        return;
    }
    if (orderVersion_ != structureVersion_ || orderStale_) {
        order_.clear();
        CollectOrder(*root_);
        orderVersion_ = structureVersion_;
        orderStale_ = false;
        stepEnded_ = false;
    }
    // The order is a snapshot; components added this frame start on the next one. Indexing keeps
    // this safe even when a call below rebuilds order_ for a nested reason.
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count && i < order_.size(); ++i) {
        Component* c = order_[i];
        if (c->steps_ && orderVersion_ == structureVersion_) [[likely]] {
            // Nearly every call of a frame: a started stepper, active as the order was made. One
            // whose step ends here says so to the scene (see NoteStepEnded).
            Guarded(context_, *c, "Update", [c] { c->Update(); });
            continue;
        }
        StepOutOfTurn(*c);
    }
    if (stepEnded_ && orderVersion_ == structureVersion_) {
        // Dropped in place, so the order stays the tree order of those left.
        std::erase_if(order_, [](const Component* c) { return c->started_ && !c->updates_; });
        stepEnded_ = false;
    }
}

void Scene::StepOutOfTurn(Component& component) {
    Component* c = &component;
    // Every object in a fresh order is active (inactive subtrees are left out and activation
    // bumps the version), so the walk up the parents is needed only after a change.
    const bool active = orderVersion_ == structureVersion_ || c->object_->ActiveInHierarchy();
    if (!active || !c->enabled_ || c->destroyed_ || c->misconfigured_) {
        return;
    }
    if (!c->started_) {
        c->MarkStarted();
        Guarded(context_, *c, "Start", [c] { c->Start(); });
        if (!c->IsActiveAndEnabled()) {
            return;
        }
    } else if (!c->updates_) {
        // Its step was switched off since the order was made.
        stepEnded_ = true;
        return;
    }
    Guarded(context_, *c, "Update", [c] { c->Update(); });
}

void Scene::Broadcast(const std::function<void(Component&)>& fn) {
    std::vector<Component*> all;
    std::function<void(SceneObject&)> collect = [&](SceneObject& o) {
        for (auto& c : o.components_) {
            all.push_back(c.get());
        }
        for (auto& child : o.children_) {
            collect(*child);
        }
    };
    collect(*root_);
    for (Component* c : all) {
        Guard(*c, "notification", [&] { fn(*c); });
    }
}

static void CallDestroy(Scene& scene, SceneObject& object) {
    for (auto& c : object.Components()) {
        Component* comp = c.get();
        if (comp->HasAwoken() && !comp->IsMisconfigured()) {
            scene.Guard(*comp, "OnDestroy", [comp] { comp->OnDestroy(); });
        }
    }
    for (auto& child : object.Children()) {
        CallDestroy(scene, *child);
    }
}

void Scene::ProcessDestroyed() {
    while (!destroyQueue_.empty()) {
        // Keep only the topmost of the queued objects; their subtrees go with them.
        std::vector<SceneObject*> queued;
        queued.swap(destroyQueue_);
        std::vector<SceneObject*> top;
        for (SceneObject* o : queued) {
            bool ancestorQueued = false;
            for (SceneObject* p = o->parent_; p; p = p->parent_) {
                if (p->destroyPending_) {
                    ancestorQueued = true;
                    break;
                }
            }
            if (!ancestorQueued && std::find(top.begin(), top.end(), o) == top.end()) {
                top.push_back(o);
            }
        }
        for (SceneObject* o : top) {
            Scene& owner = o->GetScene();
            if (owner.live_ && o->ActiveInHierarchy()) {
                o->BecameInactive();
            }
            CallDestroy(owner, *o);
            std::function<void(SceneObject&)> markDestroyed = [&](SceneObject& dead) {
                for (auto& c : dead.components_) {
                    c->MarkDestroyed();
                }
                for (auto& child : dead.children_) {
                    markDestroyed(*child);
                }
            };
            markDestroyed(*o);
            SceneObject* parent = o->parent_;
            auto& siblings = parent->children_;
            auto it = std::find_if(siblings.begin(), siblings.end(),
                                   [o](auto& p) { return p.get() == o; });
            if (it != siblings.end()) {
                std::unique_ptr<SceneObject> doomed = std::move(*it);
                siblings.erase(it);
                parent->ForgetChildIndex();
                parent->AddFrameWork(-static_cast<std::int64_t>(doomed->frameWork_));
                owner.MarkTreeChanged();
                parent->NoteChanged();
                doomed.reset();
            }
        }
    }
}

void Scene::Unload() {
    if (live_) {
        root_->BecameInactive();
        CallDestroy(*this, *root_);
        live_ = false;
    }
    destroyQueue_.clear();
    order_.clear();
    for (auto& child : root_->children_) {
        child->destroyPending_ = true;
    }
    root_->ForgetChildIndex();
    root_->children_.clear();
    root_->components_.clear();
    root_->frameWork_ = 0;
    MarkTreeChanged();
    root_->NoteChanged();
}

}  // namespace Engine
