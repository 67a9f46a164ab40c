#pragma once
// Clicks by object path for tests and the simulator, through the same hit-testing as the window:
// a button covered by an overlay or a click mask cannot be clicked this way either. Between two
// changes of the scenes' layout versions nothing moves, so the layout and what a click at an
// object would reach are worked out once for all the questions asked in between, over as many
// frames as pass without such a change.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/UiInput.h"
#include "engine/ui/UiTree.h"

namespace Engine {

class Context;
class SceneObject;
class Selectable;
class ScrollRect;

class HeadlessInput {
public:
    explicit HeadlessInput(Context& context) : context_(context), input_(context) {}

    // Lays out the interface, then clicks the centre of the object at this path (in the active
    // scene, else the persistent one). Throws Engine::Error naming the path when the object is
    // missing, inactive, or covered by something else.
    void Click(std::string_view path);
    // True when a click at the object's centre would reach it.
    bool IsClickable(std::string_view path);
    void Wheel(std::string_view path, float notches);
    UiInput& Pointer() { return input_; }
    // The object at this path in the active scene, else in the persistent one, or null. Kept per
    // path while neither tree changes what it holds (see Scene::TreeVersion).
    SceneObject* Find(std::string_view path) const;
    // Lays out the interface unless nothing could have moved since the last time.
    void LayOut();
    // What a click at this point would reach, as the window's hit test finds it.
    UiInput::Hit HitAt(float x, float y);

    // A button or toggle of the active scene that a click at its centre reaches right now.
    struct Pressable {
        Selectable* selectable;
        Rect rect;
    };
    // Every one of them, in tree order: what the simulated player may press, what the keyboard
    // moves over and what the terminal numbers.
    std::vector<Pressable> Pressables();
    // The same in reading order (see ReadingOrder.h).
    std::vector<Pressable> PressablesInReadingOrder();
    // The scroll views of the active scene, longer than they show, that a wheel at their middle
    // would scroll now.
    std::vector<ScrollRect*> ScrollViews();
    // Turns the wheel over the first of them by most of its height, down the list for a positive
    // number of pages; false when there is none to scroll.
    bool ScrollPages(int pages);

private:
    // What the layout depends on: which scene is active and the layout versions of both.
    struct Moment {
        std::uint64_t sceneSwaps = ~std::uint64_t{0};
        const void* active = nullptr;
        std::uint64_t activeVersion = 0;
        std::uint64_t persistentVersion = 0;
        bool operator==(const Moment&) const = default;
    };
    // What the kept lists of objects and the paths found depend on: the same, with the trees'
    // versions.
    struct Trees {
        std::uint64_t sceneSwaps = ~std::uint64_t{0};
        const void* active = nullptr;
        std::uint64_t activeVersion = 0;
        std::uint64_t persistentVersion = 0;
        bool operator==(const Trees&) const = default;
    };
    struct Reach {
        const SceneObject* object;
        SceneObject* reached;
        float x, y;
    };
    Moment Now() const;
    Trees TreesNow() const;
    // Forgets what was kept of trees that changed since.
    void CheckTrees() const;
    // Takes the lists of the trees' interface objects, unless they hold since.
    void TakeLists();
    // Collects what takes the pointer at the present layout, unless that was done.
    void TakeTargets();
    SceneObject* Reached(SceneObject& object, float& x, float& y);

    Context& context_;
    UiInput input_;
    Moment laidOut_;
    // The objects asked about at this layout, a handful between two changes: looked through.
    std::vector<Reach> reached_;
    std::vector<UiInput::Target> targets_;
    bool targetsTaken_ = false;
    mutable Trees treesTaken_;
    mutable bool activeTaken_ = false;
    mutable bool persistentTaken_ = false;
    UiTree activeTree_;
    UiTree persistentTree_;
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const {
            return std::hash<std::string_view>{}(path);
        }
    };
    mutable std::unordered_map<std::string, SceneObject*, PathHash, std::equal_to<>> found_;
    // The paths asked last, in slots picked by their length and their last letters: the player
    // asks for the same few paths thousands of times a game, made afresh or not, and a slot's
    // path is compared, not hashed. A slot holds while found_ has not been emptied since.
    struct Recent {
        std::uint64_t epoch = 0;
        const std::string* path = nullptr;  // its key in found_
        SceneObject* object = nullptr;
    };
    mutable std::array<Recent, 128> recent_{};
    mutable std::uint64_t foundEpoch_ = 1;
};

}  // namespace Engine
