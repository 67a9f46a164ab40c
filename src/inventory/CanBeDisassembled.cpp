/*
 * Checks an item's take-apart setup while the scene loads, then turns its product list into stock
 * and into display text. Awake logs problems and carries on, while Start throws when there is no
 * follow-up item. Disassemble and GetProducesText walk the same list and both skip null entries.
 */
#include "inventory/CanBeDisassembled.h"

#include "core/MultipleRemaining.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void CanBeDisassembled::Reflect(Engine::TypeInfo<CanBeDisassembled>& type) {
    using C = CanBeDisassembled;
    type.Field("disassembleVerb", &C::disassembleVerb)
        .Field("canFailToDisassemble", &C::canFailToDisassemble)
        .Field("disassembleClip", &C::disassembleClip)
        .Field("producesText", &C::producesText)
        .Field("produces", &C::produces)
        .Field("showItemAfterDisassemble", &C::showItemAfterDisassemble)
        .Method("Disassemble", &C::Disassemble);
}

// Prefers the counter's item name and falls back to the object's own, so messages can still name
// an item that has no counter.
const std::string& CanBeDisassembled::ItemName() const {
    const auto* own = GetComponent<MultipleRemaining>();
    return own ? own->GetItemName() : Object().Name();
}

void CanBeDisassembled::Awake() {
    if (produces.empty()) {
        Logger().Error(ItemName() + " is missing 'produces' items", &Object());
    }
    if (!showItemAfterDisassemble) {
        Logger().Error(ItemName() + " is missing 'showItemAfterDisassemble' items", &Object());
    } else if (&showItemAfterDisassemble->Object() == &Object()) {
        // The screen would reopen on the item that has just run out.
        Logger().Error(
            "whoa, after disassemble is not OK. 'show item after disassemble' should be something "
            "else for this item: " +
                ItemName(),
            &Object());
    }
}

void CanBeDisassembled::Start() {
    if (!showItemAfterDisassemble) {
        throw Engine::Error("showItemAfterDisassemble is null :" + ItemName());
    }
}

void CanBeDisassembled::Disassemble() {
    for (MultipleRemaining* product : produces) {
        if (product) {
            product->IncreaseRemainingCountBy(1);
        }
    }
}

const std::string& CanBeDisassembled::GetProducesText() {
    if (!producesText.empty()) {
        return producesText;
    }
    std::string text;
    const std::string* last = nullptr;
    for (const MultipleRemaining* product : produces) {
        if (!product) {
            continue;
        }
        const std::string& name = product->GetItemName();
        // A name is dropped when it directly follows itself: wood, wood, rope reads "wood, rope",
        // but wood, rope, wood lists wood twice. Names are compared, not counters.
        if (last && *last == name) {
            continue;
        }
        text += name + ", ";
        last = &name;
    }
    // Cuts the trailing ", ". With no products the text is empty, and the check keeps size() - 2
    // from wrapping round.
    if (text.size() > 2) {
        text.erase(text.size() - 2);
    }
    // From here on the early return above answers, so later changes to the product list do not
    // reach the text.
    producesText = text;
    return producesText;
}

}  // namespace TarnwickGame
