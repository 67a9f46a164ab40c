/*
 * Keeps a list of the buttons that can be pressed and the path of one of them, and turns key names
 * into moves of that path or clicks on it. PressKey() reads the list anew, changes focused_ and
 * ringShown_ through Move(), MoveToward() or Press(), and has Place() lay the ring and the numbers
 * over the rectangles in the list. Refresh() reads and places without a key, for when the screen
 * has changed. The button is remembered by its path and not by a pointer, since every reading
 * replaces the list such a pointer would lead into.
 */
#include "backends/headless/KeyboardFocus.h"

#include <cmath>
#include <limits>

#include "engine/Context.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

// Gold on the game's dark greens and on the menu's cream alike.
constexpr Color RING_COLOR{0.95f, 0.76f, 0.31f, 1};
constexpr Color HINT_COLOR{0.08f, 0.1f, 0.09f, 0.9f};
constexpr Color HINT_TEXT_COLOR{0.95f, 0.76f, 0.31f, 1};

// Anchored to a single point, so that PlaceAt() can give position and size outright instead of
// relative to a stretched parent.
RectTransform* AddPlaced(SceneObject& object) {
    auto* rect = object.AddComponent<RectTransform>();
    rect->AnchorAt(Vector2{0, 0});
    return rect;
}

void PlaceAt(RectTransform& rect, const Rect& where) {
    rect.SetAnchoredPosition(Vector2{where.x, where.y});
    rect.SetSizeDelta(Vector2{where.width, where.height});
}

Vector2 Middle(const Rect& r) {
    return Vector2{r.x + r.width / 2, r.y + r.height / 2};
}

}  // namespace

KeyboardFocus::KeyboardFocus(Context& context) : context_(context), input_(context) {}

// The pieces hang in the persistent scene, which outlives this object, so they are taken out here;
// the context must still be alive. root_ is null if no piece was ever needed.
KeyboardFocus::~KeyboardFocus() {
    if (root_) {
        root_->SetActive(false);
        root_->Destroy();
    }
}

bool KeyboardFocus::IsKeyName(std::string_view name) {
    static const std::string_view NAMES[] = {"Tab",   "Shift+Tab", "Up",    "Down",   "Left",
                                             "Right", "Enter",     "Space", "PageUp", "PageDown"};
    for (std::string_view known : NAMES) {
        if (name == known) {
            return true;
        }
    }
    // "0" and "10" are no key names: the numbers start at 1 and are one digit long.
    return name.size() == 1 && name[0] >= '1' && name[0] <= '9';
}

bool KeyboardFocus::PressKey(std::string_view name) {
    if (!IsKeyName(name)) {
        return false;
    }
    // Read again at each key, because the screen may have changed since the last one and the moves
    // below work only on this list.
    order_ = input_.PressablesInReadingOrder();
    if (name.size() == 1 && name[0] >= '1' && name[0] <= '9') {
        // "1" is index 0 and "9" is index 8; with three buttons on the screen "7" presses nothing,
        // yet still counts as a known key.
        const auto index = static_cast<std::size_t>(name[0] - '1');
        if (index < order_.size()) {
            Press(order_[index]);
        }
    } else if (name == "Enter" || name == "Space") {
        // The first press only shows where the ring is, so that nothing is pressed unseen.
        if (const HeadlessInput::Pressable* focused = ringShown_ ? Focused() : nullptr) {
            Press(*focused);
        } else {
            Move(0);
        }
    } else if (name == "PageDown" || name == "PageUp") {
        // A list longer than its view turns a page; the ring stays if its button is still there.
        input_.ScrollPages(name == "PageDown" ? 1 : -1);
        // The scroll has moved the buttons, so both the paths and the rectangles read before it
        // are out of date.
        order_ = input_.PressablesInReadingOrder();
        if (ringShown_ && !Focused()) {
            // Cleared before the move because Move() leaves everything as it is on an empty
            // screen, and FocusedPath() would go on naming a button that is gone.
            focused_.clear();
            Move(0);
        }
    } else if (name == "Tab") {
        Move(1);
    } else if (name == "Shift+Tab") {
        Move(-1);
    } else if (name == "Up") {
        MoveToward(Direction::Up);
    } else if (name == "Down") {
        MoveToward(Direction::Down);
    } else if (name == "Left") {
        MoveToward(Direction::Left);
    } else {
        MoveToward(Direction::Right);
    }
    // Works from the list read before a press; what the press changes on the screen is picked up
    // by the next Refresh().
    Place();
    return true;
}

void KeyboardFocus::HoldHintKey(bool held) {
    hintHeld_ = held;
    Refresh();
}

// Forgetting the path makes the next Move() start at the first button. Place() is called only for
// a ring that was showing, so playing by pointer alone never builds the pieces.
void KeyboardFocus::PointerUsed() {
    focused_.clear();
    if (ringShown_) {
        ringShown_ = false;
        Place();
    }
}

// Null when the remembered button is not in the current list. The result points into order_ and
// holds only until that is read again.
const HeadlessInput::Pressable* KeyboardFocus::Focused() const {
    for (const HeadlessInput::Pressable& pressable : order_) {
        if (pressable.selectable->Object().Path() == focused_) {
            return &pressable;
        }
    }
    return nullptr;
}

// A step through the reading order, wrapping at both ends; step 0 only shows the ring (on its
// button, else on the first).
void KeyboardFocus::Move(int step) {
    if (order_.empty()) {
        return;
    }
    const auto count = static_cast<int>(order_.size());
    int at = -1;
    for (int i = 0; i < count; ++i) {
        if (order_[static_cast<std::size_t>(i)].selectable->Object().Path() == focused_) {
            at = i;
        }
    }
    // A hidden ring is shown before it is moved, so the step is dropped here. After a number key
    // the path is already known, and the ring appears on the button that key pressed.
    if (at < 0 || !ringShown_) {
        at = at < 0 ? 0 : at;
    } else {
        // The remainder of a negative number is negative in C++, hence the second one: with 5
        // buttons, -1 from index 0 gives (-1 + 5) % 5 = 4, and +1 from index 4 gives 0.
        at = ((at + step) % count + count) % count;
    }
    focused_ = order_[static_cast<std::size_t>(at)].selectable->Object().Path();
    ringShown_ = true;
}

// The nearest button whose middle lies that way, a step aside counting twice a step along; the
// ring stays where it is when there is none.
void KeyboardFocus::MoveToward(Direction direction) {
    const HeadlessInput::Pressable* from = ringShown_ ? Focused() : nullptr;
    if (!from) {
        Move(0);
        return;
    }
    const Vector2 start = Middle(from->rect);
    // The way as a step on the canvas, whose y grows downwards.
    const Vector2 way = direction == Direction::Up     ? Vector2{0, -1}
                        : direction == Direction::Down ? Vector2{0, 1}
                        : direction == Direction::Left ? Vector2{-1, 0}
                                                       : Vector2{1, 0};
    const HeadlessInput::Pressable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const HeadlessInput::Pressable& candidate : order_) {
        if (&candidate == from) {
            continue;
        }
        const Vector2 to = Middle(candidate.rect);
        const float dx = to.x - start.x;
        const float dy = to.y - start.y;
        const float along = dx * way.x + dy * way.y;
        // The distance across the way; its sign depends on the direction, so only its absolute
        // value is used below.
        const float aside = dx * way.y + dy * way.x;
        // Buttons behind, or level with the start to within half a unit, do not lie that way;
        // without the margin a rounding difference within a row would count as up or down.
        if (along <= 0.5f) {
            continue;
        }
        // Going right, a button 100 along and 60 aside scores 100 + 2 * 60 = 220 and loses to one
        // 200 straight ahead. On a tie the earlier in reading order wins.
        const float score = along + 2 * std::fabs(aside);
        if (score < bestScore) {
            bestScore = score;
            best = &candidate;
        }
    }
    if (best) {
        focused_ = best->selectable->Object().Path();
    }
}

void KeyboardFocus::Press(const HeadlessInput::Pressable& pressable) {
    // Through the same hit test as a click, so a key presses only what a click would.
    const std::string path = pressable.selectable->Object().Path();
    // ringShown_ is left alone, so a number key does not bring up a hidden ring.
    focused_ = path;
    input_.Click(path);
}

void KeyboardFocus::Refresh() {
    // With neither ring nor numbers wanted the buttons are not even looked up, which keeps a call
    // after every frame cheap.
    if (!ringShown_ && !HintsShown()) {
        if (root_ && root_->ActiveSelf()) {
            root_->SetActive(false);
        }
        return;
    }
    order_ = input_.PressablesInReadingOrder();
    if (ringShown_ && !Focused()) {
        // The screen changed under the ring: it starts again at the top.
        focused_.clear();
        Move(0);
    }
    Place();
}

// Builds the pieces once, on the first Place(); afterwards they are only moved, shown and hidden.
void KeyboardFocus::MakePieces() {
    root_ = context_.PersistentScene().Root().CreateChild("KeyboardFocus");
    AddPlaced(*root_)->SetSizeDelta(
        Vector2{RectTransform::REFERENCE_WIDTH, RectTransform::REFERENCE_HEIGHT});
    SceneObject* ring = root_->CreateChild("Ring");
    AddPlaced(*ring)->SetSizeDelta(Vector2{0, 0});
    // Place() relies on this order for the indices of ring_.
    const char* const EDGES[] = {"Top", "Bottom", "Left", "Right"};
    for (int i = 0; i < 4; ++i) {
        SceneObject* edge = ring->CreateChild(EDGES[i]);
        ring_[i] = AddPlaced(*edge);
        auto* image = edge->AddComponent<Image>();
        image->color = RING_COLOR;
        // A piece that took clicks would cover the button beneath it in the hit test, and the
        // button would drop out of reach.
        image->raycastTarget = false;
    }
    for (int i = 0; i < NUMBERED; ++i) {
        SceneObject* hint = root_->CreateChild("Hint" + std::to_string(i + 1));
        PlaceAt(*AddPlaced(*hint), Rect{0, 0, HINT_SIZE, HINT_SIZE});
        auto* back = hint->AddComponent<Image>();
        back->color = HINT_COLOR;
        back->raycastTarget = false;
        SceneObject* number = hint->CreateChild("Number");
        auto* rect = number->AddComponent<RectTransform>();
        // Stretched over the whole hint, so the number stays centred in its square wherever
        // Place() puts it.
        rect->SetAnchorMin(Vector2{0, 0});
        rect->SetAnchorMax(Vector2{1, 1});
        rect->SetSizeDelta(Vector2{0, 0});
        auto* text = number->AddComponent<Text>();
        text->text = std::to_string(i + 1);
        text->fontSize = 44;
        text->color = HINT_TEXT_COLOR;
        text->alignment = TextAlignment::MiddleCenter;
        text->wrap = false;
        hints_[i] = hint;
    }
}

void KeyboardFocus::Place() {
    if (!root_) {
        MakePieces();
    }
    root_->SetActive(ringShown_ || HintsShown());
    const HeadlessInput::Pressable* focused = ringShown_ ? Focused() : nullptr;
    // ringShown_ may be set while its button is missing from the list; the ring is then hidden but
    // the numbers can stay.
    root_->Find("Ring")->SetActive(focused != nullptr);
    if (focused) {
        // Just outside the button, so that the ring hides none of it.
        const Rect r = focused->rect;
        const float w = RING_WIDTH;
        // The top and bottom strips are longer by the ring's width at each end and fill the
        // corners. For a button at (100, 200) of 300 x 80 and a width of 8, the top strip is at
        // (92, 192), 316 x 8, and the left one at (92, 200), 8 x 80.
        PlaceAt(*ring_[0], Rect{r.x - w, r.y - w, r.width + 2 * w, w});
        PlaceAt(*ring_[1], Rect{r.x - w, r.Bottom(), r.width + 2 * w, w});
        PlaceAt(*ring_[2], Rect{r.x - w, r.y, w, r.height});
        PlaceAt(*ring_[3], Rect{r.Right(), r.y, w, r.height});
    }
    for (int i = 0; i < NUMBERED; ++i) {
        // Number i + 1 sits on the button PressKey() picks for that digit, as both index order_;
        // hints beyond the last button are hidden.
        const bool shown = HintsShown() && static_cast<std::size_t>(i) < order_.size();
        hints_[i]->SetActive(shown);
        if (shown) {
            const Rect r = order_[static_cast<std::size_t>(i)].rect;
            auto* rect = hints_[i]->GetComponent<RectTransform>();
            PlaceAt(*rect, Rect{r.x + 6, r.y + 6, HINT_SIZE, HINT_SIZE});
        }
    }
}

}  // namespace Engine
