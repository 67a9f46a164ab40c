#pragma once
// Pointer input for the interface, in reference units, the same for the window and headless
// runs. The topmost element under the pointer takes it (later in the tree is drawn on top, the
// persistent scene above the active one); an active click mask takes every click. A click is a
// press and a release on the same button; moving far enough inside a scroll view turns the press
// into a drag of the list instead.
#include <vector>

#include "engine/ui/Rect.h"

namespace Engine {

class Context;
class Component;
class SceneObject;
class Selectable;
class ClickMask;
class ScrollRect;
class UiTree;

class UiInput {
public:
    static constexpr float DRAG_THRESHOLD = 24;

    explicit UiInput(Context& context) : context_(context) {}

    struct Hit {
        SceneObject* object = nullptr;
        Selectable* selectable = nullptr;  // the button or toggle that the hit presses
        ClickMask* mask = nullptr;
        ScrollRect* scroll = nullptr;
    };
    Hit HitTest(float x, float y) const;

    // What takes the pointer, in tree order, with where it lies: for many hit tests of one
    // unchanged layout (the simulated player asks for every button it may press).
    struct Target {
        Target(SceneObject* object, const Rect& rect, const Rect& clip, bool isMask);
        SceneObject* object;
        Rect rect;
        Rect clip;
        bool isMask;
        // Where both rect and clip hold a point, edges as Rect::Contains has them: a hit test
        // over many targets asks four comparisons of each.
        float left, top, right, bottom;
        bool Takes(float x, float y) const {
            return isMask || (x >= left && y >= top && x < right && y < bottom);
        }
    };
    void CollectTargets(std::vector<Target>& targets) const;
    // The same from kept lists of the scenes' interface objects (the active scene's, if any, and
    // the persistent one's), taken at the trees' present versions.
    void CollectTargets(const UiTree* active, const UiTree& persistent,
                        std::vector<Target>& targets);
    // The same as HitTest, among targets collected from the layout as it still is.
    Hit HitAmong(const std::vector<Target>& targets, float x, float y) const;

    void PointerDown(float x, float y);
    void PointerMove(float x, float y);
    void PointerUp(float x, float y);
    // The pointer left the window or the press was taken away (focus lost).
    void Cancel();
    void Wheel(float x, float y, float notches);
    // Down and up at one point.
    void Click(float x, float y);
    // The same, with both hit tests answered from targets collected from the layout as it is:
    // pressing a button changes how it looks, not where anything lies.
    void ClickAmong(const std::vector<Target>& targets, float x, float y);

private:
    void Press(const Hit& hit, float y);
    // Ends a press; the hit test of the release is answered from among when it is given.
    void Release(float x, float y, const std::vector<Target>* among);
    bool StillThere(const Component* component) const;
    static Hit HitOf(SceneObject* found);

    Context& context_;
    Hit pressed_;
    bool down_ = false;
    bool dragging_ = false;
    float downY_ = 0;
    float lastY_ = 0;
    std::vector<Rect> placed_;  // scratch of CollectTargets over a kept tree
};

}  // namespace Engine
