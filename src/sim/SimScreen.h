#pragma once
// What a simulated player sees of the screen: the labels that are shown and the buttons a click
// would reach, by object path. Strategies read the game only through this, as a player would.
#include <string>
#include <string_view>
#include <vector>

#include "backends/headless/HeadlessInput.h"

namespace Engine {
class Context;
class SceneObject;
}  // namespace Engine

namespace TarnwickSim {

class SimScreen {
public:
    explicit SimScreen(Engine::Context& context) : context_(context), input_(context) {}

    // The active scene's name, or empty while none is loaded.
    std::string SceneName() const;
    // True when the object exists and is active in the scene.
    bool IsShown(std::string_view path) const;
    // The text of the label at this path while it is shown, else empty.
    std::string Label(std::string_view path) const;
    // The first whole number in the label (for "天 7" or "12 英里"), or the fallback.
    int Number(std::string_view path, int fallback = 0) const;
    // How full the bar image at this path is drawn (0 to 1), or the fallback when it is not shown.
    float Fill(std::string_view path, float fallback = 1) const;
    // Where the object lies across the screen's width: -1 wholly to the left of it, 1 wholly to
    // the right, 0 wholly on it, 2 partly (sliding past the edge); -2 when it is not shown.
    int Across(std::string_view path);
    bool IsClickable(std::string_view path) { return input_.IsClickable(path); }
    // Every button a click would reach right now, in tree order.
    std::vector<std::string> ClickableButtons();
    // Clicks through the same hit-testing as the window; throws Engine::Error when it cannot.
    void Click(std::string_view path) { input_.Click(path); }

private:
    Engine::SceneObject* Find(std::string_view path) const;

    Engine::Context& context_;
    Engine::HeadlessInput input_;
};

}  // namespace TarnwickSim
