#pragma once
// One loaded scene: a tree of scene objects under an unnamed root. Before Start() it is being
// built and no component is called; from Start() on, activation changes call the lifecycle, and
// the frame loop updates it in tree order.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/SceneObject.h"

namespace Engine {

class Context;

class Scene {
public:
    Scene(Context& context, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    Context& Ctx() const { return context_; }
    SceneObject& Root() { return *root_; }
    const SceneObject& Root() const { return *root_; }

    // Creates an object under parent (the root when null).
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // An object by path from the root ("Gear/Stats/Daylight"), or null. The answers are kept until
    // the tree's shape or a name changes: screens ask for the same few paths thousands of times.
    SceneObject* Find(std::string_view path) const;
    // Every object carrying the tag, in tree order (active or not).
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    // The first of them; kept as paths are (a tag added counts as a change of the tree).
    SceneObject* FindWithTag(std::string_view tag) const;
    // Every component of class T in the scene, in tree order.
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = true) const {
        return root_->GetComponentsInChildren<T>(includeInactive);
    }
    template <class T>
    T* FindFirst(bool includeInactive = true) const {
        return root_->GetComponentInChildren<T>(includeInactive);
    }

    // Makes the scene live: first activation and enabling of everything active, in tree order.
    void Start();
    bool IsLive() const { return live_; }
    // One frame: Start then Update of every active and enabled component, in tree order.
    void Update();
    // Frees objects whose Destroy() was called this frame.
    void ProcessDestroyed();
    // Disables and destroys every component and object; the bus holds nothing of this scene after.
    void Unload();

    // Calls fn on every component in tree order, with errors logged and the sweep going on.
    void Broadcast(const std::function<void(Component&)>& fn);

    // Runs one lifecycle call with the engine's error handling: an exception is logged with the
    // object's path and swallowed.
    void Guard(Component& component, const char* what, const std::function<void()>& call);

    // Kept by the tree: bumped when what it holds or where changes (an object made, destroyed,
    // moved, reordered or renamed, a component added; also a structural change), not by an
    // activity. A path or a list of the tree's objects found at one version holds until the next.
    void MarkTreeChanged() {
        ForgetPaths();
        MarkStructureChanged();
    }
    void ForgetPaths() { ++treeVersion_; }
    std::uint64_t TreeVersion() const { return treeVersion_; }
    // Kept by the tree: bumped by every structural change, so the update order is rebuilt once.
    void MarkStructureChanged() {
        ++structureVersion_;
        ++layoutVersion_;
    }
    std::uint64_t StructureVersion() const { return structureVersion_; }
    // A component took up its frame step again: the order is rebuilt before the next frame, with
    // nothing else of the tree taken as changed.
    void MarkOrderStale() { orderStale_ = true; }
    // A component's frame step ended: the walk drops the started ones without a step from the
    // order once it is through.
    void NoteStepEnded() { stepEnded_ = true; }
    // Bumped by whatever moves what the pointer meets: the tree, an activity, an enabled flag, a
    // rectangle's placement. A layout and a hit test made at one version hold until the next.
    void MarkLayoutChanged() { ++layoutVersion_; }
    std::uint64_t LayoutVersion() const { return layoutVersion_; }
    void QueueDestroy(SceneObject* object) { destroyQueue_.push_back(object); }

    // The arena this scene's objects were made in (a copy's), let go when the scene goes.
    void KeepArena(SceneArena* arena) { arena_ = arena; }

private:
    void CollectOrder(SceneObject& object);
    // The walk's call of a component that is not a plain started stepper of a fresh order: one
    // to start, or one whose state changed since the order was made.
    void StepOutOfTurn(Component& component);

    Context& context_;
    std::string name_;
    std::unique_ptr<SceneObject> root_;
    bool live_ = false;
    std::uint64_t structureVersion_ = 1;
    std::uint64_t layoutVersion_ = 1;
    std::uint64_t orderVersion_ = 0;
    bool orderStale_ = false;
    bool stepEnded_ = false;
    std::vector<Component*> order_;
    // Paths found by Find, each with the tree version it was found at (stale ones are found again).
    struct FoundPath {
        SceneObject* object;
        std::uint64_t treeVersion;
    };
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const {
            return std::hash<std::string_view>{}(path);
        }
    };
    static constexpr std::size_t MAX_FOUND_PATHS = 4096;
    std::uint64_t treeVersion_ = 1;
    using FoundMap = std::unordered_map<std::string, FoundPath, PathHash, std::equal_to<>>;
    // The answer kept under key at this tree version, or the walk's, kept from now on.
    template <class Walk>
    SceneObject* Kept(FoundMap& kept, std::string_view key, Walk&& walk) const;
    mutable FoundMap foundPaths_;
    mutable FoundMap foundTags_;
    std::vector<SceneObject*> destroyQueue_;
    SceneArena* arena_ = nullptr;
};

}  // namespace Engine
