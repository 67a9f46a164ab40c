#pragma once
// Which interface roles a component plays, as bits, found once per component and kept on it. The
// hit test and the layout pass ask this of every component of every active object several times a
// frame (the simulator asks before each press); a chain of failing dynamic casts there compared
// type names character by character and was most of a simulated game's time.
#include <cstdint>

namespace Engine {

class Component;

enum UiKindBit : std::uint8_t {
    UI_RECT_TRANSFORM = 1 << 0,
    UI_CLICK_MASK = 1 << 1,
    UI_IMAGE = 1 << 2,
    UI_TEXT = 1 << 3,
    UI_SELECTABLE = 1 << 4,
    UI_SCROLL_RECT = 1 << 5,
    UI_LAYOUT_GROUP = 1 << 6,
};

// The UiKindBit values that the component's own type has; 0 for a component of the game.
std::uint8_t UiKindOf(const Component& component);

}  // namespace Engine
