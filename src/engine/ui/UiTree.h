#pragma once
// The part of a scene's tree that the layout and the pointer look at, taken once and kept while
// the tree holds the same objects and components (Scene::TreeVersion): the objects with an
// interface component in or under them, in tree order, each with its interface components. Most
// of a scene is the game's own objects, which neither is placed nor takes the pointer; a layout or
// a hit test over this list leaves them out, and so does not ask every component of every
// object what it is again each time.
//
// Taken again after a change, the list follows it: a subtree that has not changed since the last
// take (SceneObject::ChangedAt) keeps its run of the list as it was, and only the objects on the
// way to what changed are looked at again. An inventory row moved between two lists walks the
// two lists' parents, not the scene.
#include <cstdint>
#include <vector>

#include "engine/ui/Rect.h"

namespace Engine {

class Component;
class RectTransform;
class SceneObject;

class UiTree {
public:
    struct Node {
        SceneObject* object;
        RectTransform* transform;  // its first RectTransform, or null
        std::uint32_t parent;      // the node of its parent (itself for the root)
        std::uint32_t end;         // one past the last node under it
        std::uint32_t firstPart;   // its interface components in Parts(), in their order
        std::uint32_t partCount;
        std::uint32_t firstTaker;  // those of them that may take the pointer, in Takers()
        std::uint32_t takerCount;
        std::uint32_t firstPlacer;  // the placers of its subtree, in Placers()
        std::uint32_t placerEnd;
        bool clips;  // a scroll view: what lies under it shows within its rectangle only
    };
    struct Part {
        Component* component;
        std::uint8_t kind;  // UiKindBit values
    };
    // A layout group or scroll view, in the order the layout pass applies them: the deepest
    // first, children before their parent, an object's own in the order it holds them.
    struct Placer {
        Component* component;
        std::uint8_t kind;
    };

    // The list of the tree under root as it is now. Taken again of the same root, only what
    // changed since is walked; the list is the same as one taken afresh.
    void Take(SceneObject& root);
    // The components of these kinds on objects active in the scene, in tree order.
    std::vector<Component*> ActiveOf(std::uint8_t kinds) const;
    const std::vector<Node>& Nodes() const { return now_.nodes; }
    const std::vector<Part>& Parts() const { return now_.parts; }
    // Click masks, buttons and toggles, pictures and labels: whether each takes the pointer is
    // asked at the moment (its enabled flag, whether it is marked as a target).
    const std::vector<Part>& Takers() const { return now_.takers; }
    const std::vector<Placer>& Placers() const { return now_.placers; }

private:
    static constexpr std::uint32_t NONE = ~std::uint32_t{0};
    struct Lists {
        std::vector<Node> nodes;
        std::vector<Part> parts;
        std::vector<Part> takers;
        std::vector<Placer> placers;
        void Clear();
    };

    // Adds the node of object and those under it; false (adding nothing) when no interface
    // component is there. was is the object's node in the last take (NONE when it had none):
    // an unchanged subtree is copied from there.
    bool Add(SceneObject& object, std::uint32_t parent, std::uint32_t was);
    // Copies the run of the last take's nodes of an unchanged subtree.
    void CopyRun(std::uint32_t was, std::uint32_t parent);
    // The node of this child of the last take's node was, from the cursor on, else from the
    // first; NONE when it had none.
    std::uint32_t OldChild(std::uint32_t was, const SceneObject* child,
                           std::uint32_t& cursor) const;

    Lists now_;
    Lists old_;  // the last take's, while the next is made
    const SceneObject* root_ = nullptr;
    std::uint64_t takenAt_ = 0;
    std::uint64_t keptUntil_ = 0;  // a subtree unchanged since this tick keeps its run
};

}  // namespace Engine
