/*
 * Checks that a component's interface role is found from its actual type, including a role that
 * comes from a base class, and that a component with no interface part gives 0. Each row makes its
 * own component and asks for its kind through the base class, in two rounds.
 */
#include "engine/ui/UiKind.h"

#include <gtest/gtest.h>

#include <memory>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

// A game's own picture: the hit test must still see an Image in it.
class TintedPicture : public Engine::Image {};

struct KindCase {
    const char* what;
    // A plain function pointer, so that rows for different types fit in one table.
    std::unique_ptr<Engine::Component> (*make)();
    std::uint8_t kind;
};

// Each instance has the same signature, returning the base type, as the table needs.
template <class T>
std::unique_ptr<Engine::Component> Make() {
    return std::make_unique<T>();
}

TEST(UiKind, EachTypeHasItsRolesIncludingThoseOfItsBases) {
    const KindCase cases[] = {
        {"rect transform", Make<Engine::RectTransform>, Engine::UI_RECT_TRANSFORM},
        {"click mask", Make<Engine::ClickMask>, Engine::UI_CLICK_MASK},
        {"image", Make<Engine::Image>, Engine::UI_IMAGE},
        {"derived image", Make<TintedPicture>, Engine::UI_IMAGE},
        {"text", Make<Engine::Text>, Engine::UI_TEXT},
        {"button", Make<Engine::Button>, Engine::UI_SELECTABLE},
        {"toggle", Make<Engine::Toggle>, Engine::UI_SELECTABLE},
        {"scroll view", Make<Engine::ScrollRect>, Engine::UI_SCROLL_RECT},
        {"vertical group", Make<Engine::VerticalLayoutGroup>, Engine::UI_LAYOUT_GROUP},
        {"horizontal group", Make<Engine::HorizontalLayoutGroup>, Engine::UI_LAYOUT_GROUP},
        {"game component", Make<UiTests::ClickCounter>, 0},
    };
    // Twice: the second answer comes from the table and must be the same.
    for (int round = 0; round < 2; ++round) {
        for (const KindCase& c : cases) {
            // The component made here lives until the end of the full expression, long enough for
            // the call that takes it by reference.
            EXPECT_EQ(Engine::UiKindOf(*c.make()), c.kind) << c.what << ", round " << round;
        }
    }
}

}  // namespace
