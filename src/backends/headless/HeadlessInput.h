#pragma once
// Clicks by object path for tests and the simulator, through the same hit-testing as the window:
// a button covered by an overlay or a click mask cannot be clicked this way either.
#include <string_view>

#include "engine/ui/UiInput.h"

namespace Engine {

class Context;
class SceneObject;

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

private:
    SceneObject* Find(std::string_view path) const;
    SceneObject* Reached(SceneObject& object, float& x, float& y);

    Context& context_;
    UiInput input_;
};

}  // namespace Engine
