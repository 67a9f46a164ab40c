#pragma once
// The part of a scene's tree that the layout and the pointer look at, taken once and kept while
// the tree holds the same objects and components (Scene::TreeVersion): the objects with an
// interface component in or under them, in tree order, each with its interface components. Most
// of a scene is the game's own objects, which neither is placed nor takes the pointer; a layout or
// a hit test over this list leaves them out, and so does not ask every component of every
// object what it is again each time.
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

    void Take(SceneObject& root);
    // The components of these kinds on objects active in the scene, in tree order.
    std::vector<Component*> ActiveOf(std::uint8_t kinds) const;
    const std::vector<Node>& Nodes() const { return nodes_; }
    const std::vector<Part>& Parts() const { return parts_; }
    // Click masks, buttons and toggles, pictures and labels: whether each takes the pointer is
    // asked at the moment (its enabled flag, whether it is marked as a target).
    const std::vector<Part>& Takers() const { return takers_; }
    const std::vector<Placer>& Placers() const { return placers_; }

private:
    // Adds the node of object and those under it; false (adding nothing) when no interface
    // component is there.
    bool Add(SceneObject& object, std::uint32_t parent);

    std::vector<Node> nodes_;
    std::vector<Part> parts_;
    std::vector<Part> takers_;
    std::vector<Placer> placers_;
};

}  // namespace Engine
