/*
 * Reorders the members of a parsed document in place, walking down from its root. The root counts
 * as a file or as a single object, and the role of each value decides which keys go first and
 * which lists are entered next. ApplyTo and ApplyToList call each other down the tree, and a
 * component ends the descent.
 */
#include "app/SceneKeyOrder.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace Tarnwick {

namespace {

constexpr std::array<std::string_view, 4> FILE_KEYS{"scene", "parent", "include", "objects"};
constexpr std::array<std::string_view, 7> OBJECT_KEYS{"name",       "template",   "active",  "tags",
                                                      "persistent", "components", "children"};
constexpr std::array<std::string_view, 1> COMPONENT_KEYS{"type"};

// A key's rank is its index in first, and an unlisted key gets first.size(). With OBJECT_KEYS, the
// keys speed, children, name rank 7, 6, 0 and come out as name, children, speed. Unlisted keys all
// tie, so only a stable sort keeps their written order.
void Sort(JsoncValue& object, std::span<const std::string_view> first) {
    auto rank = [first](const JsoncMember& member) {
        const auto found = std::find(first.begin(), first.end(), member.key);
        return static_cast<std::size_t>(found - first.begin());
    };
    std::stable_sort(
        object.members.begin(), object.members.end(),
        [&rank](const JsoncMember& a, const JsoncMember& b) { return rank(a) < rank(b); });
}

// A file holds its objects under "objects"; a template file is one object.
bool IsFileRoot(const JsoncValue& root) {
    // One of these keys is enough; a root with none of them, even an empty one, is sorted as an
    // object.
    for (const auto key : FILE_KEYS) {
        if (root.Find(key)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void SceneKeyOrder::Apply(JsoncDocument& document) {
    if (document.root.IsObject()) {
        ApplyTo(document.root, IsFileRoot(document.root) ? Role::File : Role::Object);
    }
}

void SceneKeyOrder::ApplyToList(JsoncValue* list, Role role) {
    // An absent key or a value that is no array is left as it stands.
    if (!list || !list->IsArray()) {
        return;
    }
    for (auto& item : list->items) {
        if (item.IsObject()) {
            ApplyTo(item, role);
        }
    }
}

void SceneKeyOrder::ApplyTo(JsoncValue& value, Role role) {
    switch (role) {
        case Role::File:
            Sort(value, FILE_KEYS);
            ApplyToList(value.Find("objects"), Role::Object);
            break;
        case Role::Object:
            Sort(value, OBJECT_KEYS);
            ApplyToList(value.Find("components"), Role::Component);
            ApplyToList(value.Find("children"), Role::Object);
            break;
        case Role::Component:
            Sort(value, COMPONENT_KEYS);
            break;
    }
}

}  // namespace Tarnwick
