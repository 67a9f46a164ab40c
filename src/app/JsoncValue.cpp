/*
 * Finds an object's member by its decoded key, scanning in written order; both overloads share one
 * scan and return null without a match.
 */
#include "app/JsoncValue.h"

namespace Tarnwick {

// The pointer leads into members, so adding or removing members can invalidate it.
const JsoncValue* JsoncValue::Find(std::string_view key) const {
    for (const auto& member : members) {
        if (member.key == key) {
            return &member.value;
        }
    }
    return nullptr;
}

JsoncValue* JsoncValue::Find(std::string_view key) {
    return const_cast<JsoncValue*>(static_cast<const JsoncValue*>(this)->Find(key));
}

}  // namespace Tarnwick
