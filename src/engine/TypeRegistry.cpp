/*
 * Keeps the component types by name and by C++ class, and builds the reflection of each on its
 * first look-up. Add only stores a maker function; both Find overloads pass the entry they hit to
 * Made, which runs the maker once, and TypeOf and Create go through Find. The maps themselves are
 * read without a lock, so registration has to be over before several threads look types up. The
 * rest puts kinds into words and searches the fields and methods of one type.
 */
#include "engine/TypeRegistry.h"

#include <fmt/format.h>

#include <typeinfo>

#include "engine/Component.h"
#include "engine/Error.h"

namespace Engine {

const char* ValueKindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::Int:
            return "int";
        case ValueKind::Float:
            return "float";
        case ValueKind::Bool:
            return "bool";
        case ValueKind::Text:
            return "text";
        case ValueKind::Colour:
            return "colour";
        case ValueKind::Sprite:
            return "sprite";
        case ValueKind::Sound:
            return "sound clip";
        case ValueKind::ObjectRef:
            return "scene object reference";
        case ValueKind::ComponentRef:
            return "component reference";
        case ValueKind::Binding:
            return "call binding";
        case ValueKind::List:
            return "list";
        case ValueKind::Array:
            return "fixed array";
        case ValueKind::Record:
            return "record";
    }
    return "?";
}

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "no argument";
        case ArgKind::Int:
            return "int";
        case ArgKind::Float:
            return "float";
        case ArgKind::Bool:
            return "bool";
        case ArgKind::Text:
            return "text";
        case ArgKind::Object:
            return "scene object";
        case ArgKind::Component:
            return "component";
    }
    return "?";
}

// The first of two fields with one name wins. The result points into fields, so it is good only
// while fields is left unchanged.
const FieldInfo* TypeInfoBase::FindField(std::string_view fieldName) const {
    for (const auto& f : fields) {
        if (f.name == fieldName) {
            return &f;
        }
    }
    return nullptr;
}

// A list is judged by its length alone: one with two null references in it still counts as holding
// something.
static bool HoldsNothing(const ValueType& type, const void* value) {
    switch (type.kind) {
        case ValueKind::ComponentRef:
            return type.referencedComponent(value) == nullptr;
        case ValueKind::ObjectRef:
            return *static_cast<SceneObject* const*>(value) == nullptr;
        case ValueKind::Text:
            return static_cast<const std::string*>(value)->empty();
        case ValueKind::Sprite:
            return !static_cast<const SpriteRef*>(value)->IsSet();
        case ValueKind::Sound:
            return !static_cast<const SoundRef*>(value)->IsSet();
        case ValueKind::List:
            return type.size(value) == 0;
        default:
            // A number, flag, colour or record always holds a value.
            return false;
    }
}

std::vector<const FieldInfo*> TypeInfoBase::UnsetRequiredFields(void* self) const {
    std::vector<const FieldInfo*> unset;
    for (const auto& f : fields) {
        if (f.required && HoldsNothing(*f.type, f.address(self))) {
            unset.push_back(&f);
        }
    }
    return unset;
}

const MethodInfo* TypeInfoBase::FindMethod(std::string_view methodName) const {
    for (const auto& m : methods) {
        if (m.name == methodName) {
            return &m;
        }
    }
    return nullptr;
}

// The name is checked before anything is stored, so a throw for a duplicate leaves the registry as
// it was.
void TypeRegistry::Add(std::string name, std::type_index type, Maker make) {
    if (byName_.contains(name)) {
        throw Error(fmt::format("component type {} is registered twice", name));
    }
    auto entry = std::make_unique<Entry>();
    entry->name = name;
    entry->make = make;
    // The entry lives on the heap, so this pointer stays good when its owner moves into byName_ on
    // the next line. Taken after that move, it would be null.
    byType_[type] = entry.get();
    byName_.emplace(std::move(name), std::move(entry));
}

const TypeInfoBase* TypeRegistry::Made(const Entry& entry) const {
    // The acquire pairs with the release store below: a thread that sees the pointer also sees the
    // finished reflection behind it.
    if (const TypeInfoBase* info = entry.ready.load(std::memory_order_acquire)) {
        return info;
    }
    std::lock_guard lock(making_);
    // Tested again under the lock, as another thread may have made it while this one waited. If
    // make throws, info stays null and the next look-up tries again.
    if (!entry.info) {
        entry.info = entry.make(entry.name);
        entry.ready.store(entry.info.get(), std::memory_order_release);
    }
    return entry.info.get();
}

const TypeInfoBase* TypeRegistry::Find(std::string_view name) const {
    auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : Made(*found->second);
}

const TypeInfoBase* TypeRegistry::Find(std::type_index type) const {
    auto found = byType_.find(type);
    return found == byType_.end() ? nullptr : Made(*found->second);
}

const TypeInfoBase* TypeRegistry::TypeOf(const Component& component) const {
    return Find(std::type_index(typeid(component)));
}

std::unique_ptr<Component> TypeRegistry::Create(std::string_view name) const {
    const TypeInfoBase* info = Find(name);
    return info ? info->create() : nullptr;
}

// Sorted, as byName_ is an ordered map; no reflection is made for it.
std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, info] : byName_) {
        names.push_back(name);
    }
    return names;
}

}  // namespace Engine
