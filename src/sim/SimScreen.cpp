/*
 * Answers questions about the screen in two ways. The queries by path look one object up and read
 * its label, bar or position, with a fallback, empty or false answer when it is missing or
 * inactive. Read needs no path: it numbers the shown objects in drawing order, keeps the words
 * whose middle is on the canvas and uncovered, and sorts them onto the pressable buttons or into
 * rows. Both go through input_, which also does the hit-testing for clicks.
 */
#include "sim/SimScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <unordered_map>

#include "backends/headless/ReadingOrder.h"
#include "engine/Context.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMarkup.h"

namespace TarnwickSim {

using Engine::Context;
using Engine::HeadlessInput;
using Engine::Image;
using Engine::Rect;
using Engine::RectTransform;
using Engine::Scene;
using Engine::SceneObject;
using Engine::ScrollRect;
using Engine::Selectable;
using Engine::Text;
using Engine::TextMarkup;

SceneObject* SimScreen::Find(std::string_view path) const {
    return input_.Find(path);
}

std::string SimScreen::SceneName() const {
    return context_.ActiveScene() ? context_.ActiveScene()->Name() : std::string();
}

bool SimScreen::IsShown(std::string_view path) const {
    const SceneObject* object = Find(path);
    return object && object->ActiveInHierarchy();
}

// An inactive object or one without a Text reads as empty, the same as a label with no letters.
// Rich text comes back with its markup still in it, which Read takes out.
std::string SimScreen::Label(std::string_view path) const {
    const SceneObject* object = Find(path);
    if (!object || !object->ActiveInHierarchy()) {
        return {};
    }
    const auto* text = object->GetComponent<Text>();
    return text ? text->GetText() : std::string();
}

// Scans for the first digit, or a minus directly before one, and lets strtol read on to the first
// non-digit. So "-3 left" gives -3, "a - 5" gives 5 and "1,200" gives 1; a hidden or digitless
// label gives the fallback.
int SimScreen::Number(std::string_view path, int fallback) const {
    const std::string text = Label(path);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        const bool sign =
            text[i] == '-' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9';
        if (digit || sign) {
            return static_cast<int>(std::strtol(text.c_str() + i, nullptr, 10));
        }
    }
    return fallback;
}

float SimScreen::Fill(std::string_view path, float fallback) const {
    const SceneObject* object = Find(path);
    const auto* image =
        object && object->ActiveInHierarchy() ? object->GetComponent<Image>() : nullptr;
    return image ? image->fillAmount : fallback;
}

int SimScreen::Across(std::string_view path) {
    const SceneObject* object = Find(path);
    // Laid out first, so that WorldRect below reflects the current layout.
    input_.LayOut();
    const auto* rect = object && object->ActiveInHierarchy() ? RectTransform::Of(object) : nullptr;
    if (!rect) {
        return -2;
    }
    // Touching the edge from outside counts as off: a right edge at exactly 0 gives -1, a left
    // edge at REFERENCE_WIDTH gives 1. An object wider than the screen that overlaps it gives 2.
    const Rect r = rect->WorldRect();
    if (r.Right() <= 0) {
        return -1;
    }
    if (r.x >= RectTransform::REFERENCE_WIDTH) {
        return 1;
    }
    return r.x >= 0 && r.Right() <= RectTransform::REFERENCE_WIDTH ? 0 : 2;
}

std::vector<std::string> SimScreen::ClickableButtons() {
    std::vector<std::string> found;
    for (const Engine::HeadlessInput::Pressable& pressable : input_.Pressables()) {
        found.push_back(pressable.selectable->Object().Path());
    }
    return found;
}

std::string SimScreen::ReadAndCloseButton() {
    for (std::string& button : ClickableButtons()) {
        if (button.ends_with("/Continue") || button.ends_with("/Close")) {
            return std::move(button);
        }
    }
    return {};
}

// Uses Fill's default fallback of 1, so a bar that is not shown reads the same as a full one.
float SimScreen::Stat(std::string_view name) const {
    return Fill("Screens/Location/Stats/" + std::string(name) + "/Track/Bar");
}

namespace {

// The letters a label shows, its colour markup taken out.
std::string PlainText(const Text& text) {
    if (!text.richText) {
        return text.GetText();
    }
    std::string plain;
    for (const Engine::TextRun& run : TextMarkup::Parse(text.GetText(), text.color)) {
        plain += run.text;
    }
    return plain;
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\n") == std::string::npos;
}

// What a piece shows in words, or nothing: a label's text, a filled bar's share.
std::optional<std::string> WordsOf(const SceneObject& object, bool& isBar) {
    // The first enabled component with something to show decides. A blank label is passed over, so
    // a filled image after it can still speak for the object; isBar means something only when
    // words are returned.
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) {
            continue;
        }
        if (const auto* text = dynamic_cast<const Text*>(component.get())) {
            std::string plain = PlainText(*text);
            if (!IsBlank(plain)) {
                isBar = false;
                return plain;
            }
        } else if (const auto* image = dynamic_cast<const Image*>(component.get());
                   image && image->type == Engine::ImageType::Filled) {
            isBar = true;
            return std::to_string(static_cast<int>(std::lround(image->fillAmount * 100))) + "%";
        }
    }
    return std::nullopt;
}

// Every shown object in drawing order (the later, the higher), numbered so.
void NumberDrawn(const SceneObject& object,
                 std::unordered_map<const SceneObject*, std::size_t>& drawn,
                 std::vector<const SceneObject*>& order) {
    // Skipping a hidden object skips its whole subtree, which is why ActiveSelf is enough here. A
    // parent gets its number before its children.
    if (!object.ActiveSelf()) {
        return;
    }
    drawn[&object] = order.size();
    order.push_back(&object);
    for (const auto& child : object.Children()) {
        NumberDrawn(*child, drawn, order);
    }
}

// A scroll view shows only what lies within it.
bool InsideScrollViews(const SceneObject& object, float x, float y) {
    // The walk starts at the parent, so a scroll view is not tested against itself, and nested
    // views must all contain the point.
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (above->GetComponent<ScrollRect>()) {
            const auto* rect = above->GetComponent<RectTransform>();
            if (rect && !rect->WorldRect().Contains(x, y)) {
                return false;
            }
        }
    }
    return true;
}

// Where a label's letters sit in its rectangle, as far as reading order goes: a band of about one
// line's height at the top, middle or foot of it as the label is aligned. A count in a button's
// lower corner is so read after the button's name, though both rectangles cover the button.
Rect LinesOf(const SceneObject& object, const Rect& r) {
    const auto* text = object.GetComponent<Text>();
    if (!text) {
        return r;
    }
    // For a rectangle at y 100 and 60 high with a line of 20, a VerticalShare of 0.5 gives a band
    // from 120 to 140; a rectangle shorter than a line is used whole.
    const float line = std::min(r.height, text->fontSize * text->lineSpacing);
    return Rect{r.x, r.y + text->VerticalShare() * (r.height - line), r.width, line};
}

bool SaysAShare(const std::string& text) {
    return text.find('%') != std::string::npos;
}

}  // namespace

SimScreen::ReadScreen SimScreen::Read() {
    ReadScreen read;
    Scene* active = context_.ActiveScene();
    if (!active) {
        return read;
    }
    const std::vector<HeadlessInput::Pressable> pressables = input_.PressablesInReadingOrder();
    std::unordered_map<const Selectable*, std::size_t> offered;
    for (const HeadlessInput::Pressable& pressable : pressables) {
        offered[pressable.selectable] = read.buttons.size();
        read.buttons.push_back({pressable.selectable->Object().Path(), {}});
    }
    read.scrolls = !input_.ScrollViews().empty();
    std::unordered_map<const SceneObject*, std::size_t> drawn;
    std::vector<const SceneObject*> order;
    NumberDrawn(active->Root(), drawn, order);
    // Numbered after the active scene, so its objects count as drawn over it.
    NumberDrawn(context_.PersistentScene().Root(), drawn, order);
    const Rect canvas{0, 0, RectTransform::REFERENCE_WIDTH, RectTransform::REFERENCE_HEIGHT};
    std::vector<Seen> pieces;
    std::vector<std::vector<Seen>> onButtons(read.buttons.size());
    for (const SceneObject* object : order) {
        bool isBar = false;
        std::optional<std::string> words = WordsOf(*object, isBar);
        // No words also means no transform, so the one check below drops both wordless objects and
        // those without a rectangle.
        const auto* transform = words ? object->GetComponent<RectTransform>() : nullptr;
        if (!transform) {
            continue;
        }
        const Rect r = transform->WorldRect();
        const float x = r.x + r.width / 2;
        const float y = r.y + r.height / 2;
        if (!canvas.Contains(x, y) || !InsideScrollViews(*object, x, y)) {
            continue;
        }
        // Covered means the hit went to something else that was drawn later. A button behind its
        // label has a lower number, and a child of the object is part of it, so neither hides the
        // piece.
        const Engine::UiInput::Hit hit = input_.HitAt(x, y);
        if (hit.object && hit.object != object && !hit.object->IsDescendantOf(object) &&
            drawn[hit.object] > drawn[object]) {
            continue;
        }
        Seen seen{object, std::move(*words), isBar ? r : LinesOf(*object, r), isBar};
        // Words on a button that cannot be pressed now find no entry in offered, so they join the
        // loose pieces.
        const auto* selectable = object->GetComponentInParent<Selectable>();
        if (auto on = offered.find(selectable); selectable && on != offered.end()) {
            onButtons[on->second].push_back(std::move(seen));
        } else {
            pieces.push_back(std::move(seen));
        }
    }
    for (std::size_t i = 0; i < read.buttons.size(); ++i) {
        Engine::SortInReadingOrder(onButtons[i], [](const Seen& s) { return s.rect; });
        for (const Seen& seen : onButtons[i]) {
            if (!seen.isBar) {
                read.buttons[i].text += (read.buttons[i].text.empty() ? "" : " ") + seen.text;
            }
        }
    }
    // A bar whose row already says its share in words is not said twice.
    const std::vector<std::size_t> rows =
        Engine::SortInReadingOrder(pieces, [](const Seen& s) { return s.rect; });
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::size_t end = row + 1 < rows.size() ? rows[row + 1] : pieces.size();
        bool saysShare = false;
        for (std::size_t i = rows[row]; i < end; ++i) {
            saysShare = saysShare || (!pieces[i].isBar && SaysAShare(pieces[i].text));
        }
        // Taken from the output, since dropped bars shift the indices: if rows start at 0 and 3
        // and the first loses one bar, read.rows holds 0 and 2. A row never ends up empty, as a
        // bar is dropped only beside a label with a percent sign.
        read.rows.push_back(read.pieces.size());
        for (std::size_t i = rows[row]; i < end; ++i) {
            if (!(pieces[i].isBar && saysShare)) {
                read.pieces.push_back(std::move(pieces[i]));
            }
        }
    }
    return read;
}

}  // namespace TarnwickSim
