/*
 * Works from a reflected type to tell whether its values can be compared and whether two values at
 * raw addresses are equal. Both functions switch on the kind and recurse through elements and
 * fields, so a new kind needs a case in each. Comparable has to be asked first, because Equal
 * answers false for references and calls even when both sides are the same.
 */
#include "app/SettingComparison.h"

#include <string>

#include "engine/Assets.h"

namespace Tarnwick {

namespace {

// The cast from void is unchecked: T must be the type really stored at both addresses.
template <class T>
bool Same(const void* a, const void* b) {
    return *static_cast<const T*>(a) == *static_cast<const T*>(b);
}

}  // namespace

bool SettingComparison::Comparable(const Engine::ValueType& type) {
    using Engine::ValueKind;
    switch (type.kind) {
        case ValueKind::Int:
        case ValueKind::Float:
        case ValueKind::Bool:
        case ValueKind::Text:
        case ValueKind::Colour:
        case ValueKind::Sprite:
        case ValueKind::Sound:
            return true;
        case ValueKind::ObjectRef:
        case ValueKind::ComponentRef:
        case ValueKind::Binding:
            return false;
        case ValueKind::List:
        case ValueKind::Array:
            // The element type alone decides, so even an empty list of references is not
            // comparable.
            return Comparable(*type.element);
        case ValueKind::Record:
            // One field that cannot be compared rules out the whole record; a record without
            // fields passes.
            for (const auto& field : type.record->fields) {
                if (!Comparable(*field.type)) {
                    return false;
                }
            }
            return true;
    }
    return false;
}

bool SettingComparison::Equal(const Engine::ValueType& type, const void* a, const void* b) {
    using Engine::ValueKind;
    switch (type.kind) {
        case ValueKind::Int:  // choices are stored as int as well
            return Same<int>(a, b);
        case ValueKind::Float:
            // Exact, with no tolerance: values that differ by a rounding step are unequal, and a
            // NaN is unequal even to itself.
            return Same<float>(a, b);
        case ValueKind::Bool:
            return Same<bool>(a, b);
        case ValueKind::Text:
            return Same<std::string>(a, b);
        case ValueKind::Colour:
            return Same<Engine::Color>(a, b);
        case ValueKind::Sprite:
            return Same<Engine::SpriteRef>(a, b);
        case ValueKind::Sound:
            return Same<Engine::SoundRef>(a, b);
        case ValueKind::ObjectRef:
        case ValueKind::ComponentRef:
        case ValueKind::Binding:
            return false;
        case ValueKind::List:
        case ValueKind::Array: {
            // Equal sizes are settled first, so that index i exists on both sides below. Order
            // counts: 1, 2 is not equal to 2, 1.
            const std::size_t size = type.size(a);
            if (size != type.size(b)) {
                return false;
            }
            for (std::size_t i = 0; i < size; ++i) {
                // The casts only fit the accessors' parameter type; the values are just read here.
                if (!Equal(*type.element, type.at(const_cast<void*>(a), i),
                           type.at(const_cast<void*>(b), i))) {
                    return false;
                }
            }
            return true;
        }
        case ValueKind::Record:
            for (const auto& field : type.record->fields) {
                if (!Equal(*field.type, field.address(const_cast<void*>(a)),
                           field.address(const_cast<void*>(b)))) {
                    return false;
                }
            }
            return true;
    }
    return false;
}

}  // namespace Tarnwick
