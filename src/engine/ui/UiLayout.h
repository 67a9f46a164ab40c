#pragma once
// The layout pass of a frame, before hit-testing and drawing: every active layout group places
// its children (deepest first, so a list that fits its content is measured before the group
// holding it), then every scroll view places its content.
namespace Engine {

class Context;
class SceneObject;
class UiTree;

class UiLayout {
public:
    static void Apply(Context& context);
    static void Apply(SceneObject& root);
    // The same pass over a kept list of a scene's interface objects, taken at the tree's present
    // version: the same groups and views, in the same order.
    static void Apply(const UiTree& tree);
};

}  // namespace Engine
