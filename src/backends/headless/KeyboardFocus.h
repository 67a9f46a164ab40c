#pragma once
// Playing with the keyboard: a focus ring over the buttons a click would reach (the same set the
// simulated player sees), moved with Tab, Shift+Tab and the arrow keys and pressed with Enter or
// Space, and the number keys 1 to 9 pressing the screen's buttons in reading order. Small numbers
// on the buttons tell which key presses which: while the hint key is held, or always when the
// player chose so. Nothing here knows a screen of the game, so every screen works at once.
//
// The ring and the numbers are objects of the persistent scene that take no clicks, drawn on top
// of everything by the same painter as the rest; so a screenshot shows them too. While neither is
// wanted nothing is worked out, and a still screen costs nothing more.
#include <string>
#include <string_view>
#include <vector>

#include "backends/headless/HeadlessInput.h"

namespace Engine {

class Image;
class RectTransform;
class Text;

class KeyboardFocus {
public:
    static constexpr int NUMBERED = 9;
    static constexpr float RING_WIDTH = 8;
    static constexpr float HINT_SIZE = 64;

    explicit KeyboardFocus(Context& context);
    ~KeyboardFocus();
    KeyboardFocus(const KeyboardFocus&) = delete;
    KeyboardFocus& operator=(const KeyboardFocus&) = delete;

    // A key by its name: "Tab", "Shift+Tab", "Up", "Down", "Left", "Right", "Enter", "Space",
    // "PageUp", "PageDown" (a list's page) or "1" to "9". False for a name that is none of these.
    bool PressKey(std::string_view name);
    static bool IsKeyName(std::string_view name);
    // The hint key went down (true) or up.
    void HoldHintKey(bool held);
    void SetHintsAlways(bool always) { hintsAlways_ = always; }
    // The mouse or a finger was used: the ring goes until the keyboard is used again, and then
    // starts at the first button.
    void PointerUsed();

    // Follows the screen after a frame (or a press): the ring stays on its button while that can
    // be pressed, else goes to the first one; ring and numbers are placed where the buttons are.
    void Refresh();

    // The button the ring is on (its path), or empty when the ring is not shown.
    std::string FocusedPath() const { return ringShown_ ? focused_ : std::string(); }
    bool HintsShown() const { return hintsAlways_ || hintHeld_; }

private:
    enum class Direction { Up, Down, Left, Right };
    void Move(int step);
    void MoveToward(Direction direction);
    void Press(const HeadlessInput::Pressable& pressable);
    const HeadlessInput::Pressable* Focused() const;
    void MakePieces();
    void Place();

    Context& context_;
    HeadlessInput input_;
    std::vector<HeadlessInput::Pressable> order_;
    std::string focused_;
    bool ringShown_ = false;
    bool hintHeld_ = false;
    bool hintsAlways_ = false;
    SceneObject* root_ = nullptr;
    RectTransform* ring_[4] = {};
    SceneObject* hints_[NUMBERED] = {};
};

}  // namespace Engine
