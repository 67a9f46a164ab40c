#pragma once
// A named node of the scene tree: a parent, ordered children, an active flag, tags and owned
// components. Active in hierarchy means its own flag and every ancestor's are set; becoming
// active or inactive in hierarchy enables or disables its components, in tree order.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/SceneArena.h"
#include "engine/TypeInfo.h"

namespace Engine {

class Scene;
class Context;

// The component as a T, or null. A component of exactly class T is told by its type_info at once
// (most look-ups ask for the exact class: a RectTransform, a Text); whether another class is a T
// is asked of the cast once per class and thread, and kept (look-ups by a base class, as of the
// Selectable under the pointer, mostly meet classes that are not one).
template <class T>
T* ComponentAs(Component* c) {
    if constexpr (std::is_base_of_v<Component, T>) {
        const std::type_info* type = &typeid(*c);
        if (type == &typeid(T)) {
            return static_cast<T*>(c);
        }
        struct Known {
            const std::type_info* type = nullptr;
            bool isT = false;
        };
        thread_local std::array<Known, 64> known{};
        Known& slot = known[(reinterpret_cast<std::uintptr_t>(type) >> 4) % known.size()];
        if (slot.type != type) {
            slot = {type, dynamic_cast<T*>(c) != nullptr};
        }
        return slot.isT ? static_cast<T*>(c) : nullptr;
    } else {
        return dynamic_cast<T*>(c);
    }
}

class SceneObject {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    // From the arena of a scene being copied, else from the heap (see SceneArena).
    static void* operator new(std::size_t size) { return SceneArena::New(size); }
    static void operator delete(void* memory, std::size_t size) noexcept {
        SceneArena::Delete(memory, size);
    }

    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    // "Root/Gear/Stats/Daylight" style path from the scene's root (the root itself is "").
    std::string Path() const;

    Scene& GetScene() const { return *scene_; }
    Context& Ctx() const;

    // Tree.
    SceneObject* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(std::size_t index) const { return children_[index].get(); }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    SceneObject* CreateChild(std::string name);
    // Room for this many children and components, for a builder that knows them (a copy).
    void Reserve(std::size_t children, std::size_t components) {
        children_.reserve(children);
        components_.reserve(components);
    }
    // Moves this object under newParent as its last child. keepWorldPlacement is passed on to
    // the components (a RectTransform keeps where it is on screen, or keeps its local numbers).
    void SetParent(SceneObject* newParent, bool keepWorldPlacement = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsDescendantOf(const SceneObject* ancestor) const;
    // A child by name, or a path of names below this object ("Stats/Daylight").
    SceneObject* Find(std::string_view path) const;
    SceneObject* FindChild(std::string_view name) const;

    // Active flag.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Tags.
    const std::vector<std::string>& Tags() const { return tags_; }
    bool HasTag(std::string_view tag) const;
    void AddTag(std::string tag);

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->SetReflection(ReflectionOf<T>());
        return static_cast<T*>(AddComponent(std::move(component)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (auto* t = ComponentAs<T>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : components_) {
            if (auto* t = ComponentAs<T>(c.get())) {
                found.push_back(t);
            }
        }
        return found;
    }
    // Depth first, this object first, in tree order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return nullptr;
        }
        if (auto* t = GetComponent<T>()) {
            return t;
        }
        for (auto& child : children_) {
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_) {
            if (auto* t = o->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }

    // Destroyed at the end of the frame (disabled, told, then freed with its subtree).
    void Destroy();
    bool IsDestroyPending() const { return destroyPending_; }

    // When this subtree last changed what it holds or where, on a clock shared by every scene: an
    // object made, moved (with all under it), reordered or freed in it, a component added. A list
    // of a tree's objects taken at some tick still holds for each subtree that has not changed
    // since, and such a subtree lies where it lay then.
    std::uint64_t ChangedAt() const { return changedAt_; }
    static std::uint64_t ChangeClock();
    // Told by a list that compares stamps with this tick (see NoteChanged).
    static void NoteTaken(std::uint64_t tick);

private:
    friend class Scene;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return;
        }
        for (auto& c : components_) {
            if (auto* t = ComponentAs<T>(c.get())) {
                found.push_back(t);
            }
        }
        for (auto& child : children_) {
            child->template CollectInChildren<T>(found, includeInactive);
        }
    }

    void AdoptScene(Scene& scene);
    // Whether this subtree has a component that the scene's update order would take: one not
    // started yet, or one with a frame step.
    bool HoldsFrameWork() const { return frameWork_ > 0; }
    // Counts such components into this object and its ancestors (negative: out of them).
    void AddFrameWork(std::int64_t delta);
    // The look-up of children by name: kept up as children are added at the end, dropped (and
    // built again when asked) when they leave, move or are renamed.
    void ChildAdded(SceneObject& child);
    void ForgetChildIndex() { childIndex_.reset(); }
    // Stamps this object and its ancestors with a new tick of the change clock; a move stamps
    // its whole subtree too.
    void NoteChanged();
    void NoteMoved();
    // Lifecycle sweeps over this subtree, in tree order.
    void BecameActive();
    void BecameInactive();

    Scene* scene_;
    std::string name_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::string> tags_;
    // The first child of each name, once there are enough children for a scan to cost: a list of
    // thousands read from a file would take a scan for each child.
    static constexpr std::size_t INDEX_CHILDREN_FROM = 16;
    mutable std::unique_ptr<std::unordered_map<std::string_view, SceneObject*>> childIndex_;
    // The components of this subtree that the update order takes (see HoldsFrameWork): a walk
    // for the order passes by the subtrees that hold none, most of a screen's pictures and labels.
    std::uint32_t frameWork_ = 0;
    std::uint64_t changedAt_;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
};

template <class Target>
Target* FindComponentOn(SceneObject* object) {
    return object ? object->GetComponent<Target>() : nullptr;
}

}  // namespace Engine

namespace Engine {

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

template <class T>
T* Component::RequireComponent(std::string_view what) const {
    T* found = object_->GetComponent<T>();
    if (!found) {
        LogMissing(what.empty() ? std::string_view("a required component") : what);
    }
    return found;
}

}  // namespace Engine
