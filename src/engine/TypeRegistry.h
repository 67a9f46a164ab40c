#pragma once
// The component types a scene file may name. Each subsystem lists its types in its own
// Register<Subsystem>.cpp, an explicit list with no registration by static constructors.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/TypeInfo.h"

namespace Engine {

class Component;

class TypeRegistry {
public:
    template <class T>
    TypeInfo<T>& Register(std::string name) {
        auto info = std::make_unique<TypeInfo<T>>();
        info->name = name;
        T::Reflect(*info);
        info->create = [] {
            auto component = std::make_unique<T>();
            component->SetReflection(ReflectionOf<T>());
            return std::unique_ptr<Component>(std::move(component));
        };
        info->selfOf = [](Component* c) -> void* { return static_cast<T*>(c); };
        auto& ref = *info;
        Add(std::move(info));
        return ref;
    }

    const TypeInfoBase* Find(std::string_view name) const;
    const TypeInfoBase* Find(std::type_index type) const;
    // The registered type of a component instance, or null for an unregistered class.
    const TypeInfoBase* TypeOf(const Component& component) const;
    std::unique_ptr<Component> Create(std::string_view name) const;
    std::vector<std::string> Names() const;
    bool Empty() const { return byName_.empty(); }

private:
    void Add(std::unique_ptr<TypeInfoBase> info);

    std::map<std::string, std::unique_ptr<TypeInfoBase>, std::less<>> byName_;
    std::unordered_map<std::type_index, const TypeInfoBase*> byType_;
};

}  // namespace Engine
