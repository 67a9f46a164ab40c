#pragma once
// The component types a scene file may name. Each subsystem lists its types in its own
// Register<Subsystem>.cpp, an explicit list with no registration by static constructors.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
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
    // Names a component type. Its reflection (T::Reflect: fields, methods, events) is made the
    // first time the type is looked up: a start uses a fraction of the game's types, and making
    // all of them was a tenth of the time to the first frame.
    template <class T>
    void Register(std::string name) {
        Add(std::move(name), typeid(T), [](const std::string& typeName) {
            auto info = std::make_unique<TypeInfo<T>>();
            info->name = typeName;
            T::Reflect(*info);
            info->create = [] {
                auto component = std::make_unique<T>();
                component->SetReflection(ReflectionOf<T>());
                return std::unique_ptr<Component>(std::move(component));
            };
            info->selfOf = [](Component* c) -> void* { return static_cast<T*>(c); };
            return std::unique_ptr<TypeInfoBase>(std::move(info));
        });
    }

    const TypeInfoBase* Find(std::string_view name) const;
    const TypeInfoBase* Find(std::type_index type) const;
    // The registered type of a component instance, or null for an unregistered class.
    const TypeInfoBase* TypeOf(const Component& component) const;
    std::unique_ptr<Component> Create(std::string_view name) const;
    std::vector<std::string> Names() const;
    bool Empty() const { return byName_.empty(); }

private:
    using Maker = std::unique_ptr<TypeInfoBase> (*)(const std::string& name);
    struct Entry {
        std::string name;
        Maker make = nullptr;
        // Set once, by the first look-up; read without the lock after that.
        mutable std::atomic<const TypeInfoBase*> ready{nullptr};
        mutable std::unique_ptr<TypeInfoBase> info;
    };

    void Add(std::string name, std::type_index type, Maker make);
    const TypeInfoBase* Made(const Entry& entry) const;

    std::map<std::string, std::unique_ptr<Entry>, std::less<>> byName_;
    std::unordered_map<std::type_index, const Entry*> byType_;
    // Look-ups may come from several threads (the simulator's workers share nothing else, but a
    // registry read by two of them must make a type once).
    mutable std::mutex making_;
};

}  // namespace Engine
