#pragma once
// What a simulated player sees of the screen: the labels that are shown and the buttons a click
// would reach, by object path. Strategies read the game only through this, as a player would.
#include <string>
#include <string_view>
#include <vector>

#include "backends/headless/HeadlessInput.h"
#include "engine/ui/Rect.h"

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
    // Every button (or toggle) a click would reach right now, in tree order.
    std::vector<std::string> ClickableButtons();
    // The "Continue" or "Close" of the first panel a click would reach, for a panel that only asks
    // to be read and closed; empty when there is none.
    std::string ReadAndCloseButton();
    // How full the location page's bar of this stat is ("Hydration", "Calories", ...).
    float Stat(std::string_view name) const;
    // Clicks through the same hit-testing as the window; throws Engine::Error when it cannot.
    void Click(std::string_view path) { input_.Click(path); }

    // What a player who knows no path reads off the screen. A piece is read when it is shown on
    // the canvas and nothing drawn later takes a click at its middle (a panel over it).
    struct Seen {
        const Engine::SceneObject* object;
        std::string text;  // a label's letters without colour markup, or a bar's "40%"
        Engine::Rect rect;
        bool isBar;
    };
    struct ReadScreen {
        // The labels and bars outside the buttons that can be pressed, in reading order, with
        // where each row starts.
        std::vector<Seen> pieces;
        std::vector<std::size_t> rows;
        // The buttons that can be pressed, in reading order, and what their own labels say.
        struct Offer {
            std::string path;
            std::string text;
        };
        std::vector<Offer> buttons;
        bool scrolls = false;  // a list on it is longer than its view can be scrolled
    };
    ReadScreen Read();
    // Scrolls the screen's list by most of a page (see HeadlessInput::ScrollPages).
    bool ScrollPages(int pages) { return input_.ScrollPages(pages); }

private:
    Engine::SceneObject* Find(std::string_view path) const;

    Engine::Context& context_;
    Engine::HeadlessInput input_;
};

}  // namespace TarnwickSim
