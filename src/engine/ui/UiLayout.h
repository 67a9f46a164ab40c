#pragma once
// The layout pass of a frame, before hit-testing and drawing: every active layout group places
// its children (deepest first, so a list that fits its content is measured before the group
// holding it), then every scroll view places its content.
namespace Engine {

class Context;
class SceneObject;

class UiLayout {
public:
    static void Apply(Context& context);
    static void Apply(SceneObject& root);
};

}  // namespace Engine
