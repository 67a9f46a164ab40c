#include "engine/ui/UiKind.h"

#include <cstddef>
#include <typeinfo>
#include <unordered_map>

#include "engine/ui/ClickMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

template <class T>
std::uint8_t KindIf(const Component& component, UiKindBit bit) {
    return dynamic_cast<const T*>(&component) ? bit : 0;
}

std::uint8_t ComputeKind(const Component& component) {
    return static_cast<std::uint8_t>(
        KindIf<RectTransform>(component, UI_RECT_TRANSFORM) |
        KindIf<ClickMask>(component, UI_CLICK_MASK) | KindIf<Image>(component, UI_IMAGE) |
        KindIf<Text>(component, UI_TEXT) | KindIf<Selectable>(component, UI_SELECTABLE) |
        KindIf<ScrollRect>(component, UI_SCROLL_RECT) |
        KindIf<LayoutGroup>(component, UI_LAYOUT_GROUP));
}

// By type, for the first ask of each component.
std::uint8_t KindOfType(const Component& component) {
    // Keyed by the type's own descriptor, which is found through the object's vtable without
    // touching its name: a small direct-mapped table answers nearly every ask, the map behind it
    // the rest. Per thread, as simulated games run side by side; a type seen under two
    // descriptors (from two shared objects) only takes two entries.
    struct Slot {
        const std::type_info* type = nullptr;
        std::uint8_t kind = 0;
    };
    constexpr std::size_t SLOTS = 512;
    thread_local Slot recent[SLOTS];
    thread_local std::unordered_map<const std::type_info*, std::uint8_t> kinds;
    const std::type_info* type = &typeid(component);
    Slot& slot = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) % SLOTS];
    if (slot.type == type) {
        return slot.kind;
    }
    auto found = kinds.find(type);
    if (found == kinds.end()) {
        found = kinds.emplace(type, ComputeKind(component)).first;
    }
    slot = {type, found->second};
    return found->second;
}

}  // namespace

std::uint8_t UiKindOf(const Component& component) {
    // Kept on the component: the walks over the tree ask again for each component every time.
    if (component.uiKind_ != Component::UI_KIND_UNKNOWN) {
        return component.uiKind_;
    }
    component.uiKind_ = KindOfType(component);
    return component.uiKind_;
}

}  // namespace Engine
