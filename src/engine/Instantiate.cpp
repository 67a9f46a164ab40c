#include "engine/Instantiate.h"

#include <fmt/format.h>

#include <cstdint>
#include <deque>
#include <typeinfo>
#include <vector>

#include "engine/Binding.h"
#include "engine/Context.h"
#include "engine/Error.h"
#include "engine/Scene.h"
#include "engine/SceneArena.h"
#include "engine/TypeRegistry.h"

namespace Engine {

namespace {

// Addresses to addresses, for the maps of a copy: filled once to a size known beforehand, then
// read. Open addressing in one block; a node-based map made and freed a node for each of the
// thousands of objects and components a scene copy holds.
template <class K, class V>
class AddressMap {
public:
    void Reserve(std::size_t count) {
        std::size_t capacity = 16;
        while (capacity < count * 2) {
            capacity *= 2;
        }
        if (capacity > slots_.size()) {
            Rehash(capacity);
        }
    }
    void Put(const K* key, V* value) {
        if ((size_ + 1) * 2 > slots_.size()) {
            Rehash(slots_.empty() ? 16 : slots_.size() * 2);
        }
        Slot& slot = SlotOf(key);
        if (!slot.key) {
            slot.key = key;
            ++size_;
        }
        slot.value = value;
    }
    // The value put under key, or null.
    V* Get(const K* key) const {
        if (!key || slots_.empty()) {
            return nullptr;
        }
        return const_cast<AddressMap*>(this)->SlotOf(key).value;
    }

private:
    struct Slot {
        const K* key = nullptr;
        V* value = nullptr;
    };
    Slot& SlotOf(const K* key) {
        auto x = reinterpret_cast<std::uintptr_t>(key);
        x = (x ^ (x >> 17)) * 0x9E3779B97F4A7C15ull;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = (x >> 32) & mask;; i = (i + 1) & mask) {
            if (slots_[i].key == key || !slots_[i].key) {
                return slots_[i];
            }
        }
    }
    void Rehash(std::size_t capacity) {
        std::vector<Slot> old(capacity);
        old.swap(slots_);
        size_ = 0;
        for (const Slot& slot : old) {
            if (slot.key) {
                Put(slot.key, slot.value);
            }
        }
    }
    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

// Whether a value of this type may hold a reference that a copy points elsewhere.
bool HoldsReferences(const ValueType& type) {
    switch (type.kind) {
        case ValueKind::ObjectRef:
        case ValueKind::ComponentRef:
        case ValueKind::Binding:
            return true;
        case ValueKind::List:
        case ValueKind::Array:
            return HoldsReferences(*type.element);
        case ValueKind::Record:
            for (const auto& field : type.record->fields) {
                if (HoldsReferences(*field.type)) {
                    return true;
                }
            }
            return false;
        default:
            return false;
    }
}

struct Copier {
    Copier(TypeRegistry& from, TypeRegistry& to) : types(from), into(to) {}

    TypeRegistry& types;
    // The registry the copy's components come from: another context's when a scene is copied
    // across contexts, whose method tables the copied calls must then point into.
    TypeRegistry& into;

    // How a class's reflected fields lie in its components. For one complete class, a field's
    // place from the start of the component is the same in every instance, so it is asked of
    // the reflection once per class and copy, not per field of every component.
    struct FieldAt {
        std::ptrdiff_t offset;  // from the reflected self
        const ValueType* type;
    };
    struct ClassPlan {
        const TypeInfoBase* info = nullptr;
        std::ptrdiff_t selfOffset = 0;  // of the reflected self from the component
        std::vector<FieldAt> fields;
        // The fields that may hold references, which the copy points into itself.
        std::vector<FieldAt> references;
    };
    std::deque<ClassPlan> plans;  // never moved once made: copied points at them
    // The plan of each class met, by the address of its type_info (an index into plans).
    AddressMap<std::type_info, ClassPlan> planOf;

    AddressMap<SceneObject, SceneObject> objects;
    AddressMap<Component, Component> components;
    AddressMap<void, void> selves;  // reflected self of a component, old to new
    // The methods of the original's registry, found again in the copy's.
    AddressMap<MethodInfo, const MethodInfo> methods;
    struct Copied {
        const ClassPlan* plan;
        char* self;
    };
    std::vector<Copied> copied;

    // Room in the maps for a copy of this subtree, so that they are not rehashed as they fill.
    void ReserveFor(const SceneObject& original) {
        std::size_t objectCount = 0;
        std::size_t componentCount = 0;
        std::vector<const SceneObject*> pending{&original};
        while (!pending.empty()) {
            const SceneObject* o = pending.back();
            pending.pop_back();
            ++objectCount;
            componentCount += o->Components().size();
            for (const auto& child : o->Children()) {
                pending.push_back(child.get());
            }
        }
        objects.Reserve(objectCount);
        components.Reserve(componentCount);
        selves.Reserve(componentCount);
        copied.reserve(componentCount);
    }

    static char* Address(void* p) { return static_cast<char*>(p); }

    const ClassPlan* PlanOf(Component& c) {
        const std::type_info* key = &typeid(c);
        if (const ClassPlan* known = planOf.Get(key)) {
            return known;
        }
        const TypeInfoBase* info = types.TypeOf(c);
        if (!info || !info->create) {
            return nullptr;
        }
        ClassPlan& plan = plans.emplace_back();
        plan.info = info;
        char* self = Address(info->selfOf(&c));
        plan.selfOffset = self - reinterpret_cast<char*>(&c);
        for (const auto& field : info->fields) {
            const FieldAt at{Address(field.address(self)) - self, field.type};
            plan.fields.push_back(at);
            if (HoldsReferences(*field.type)) {
                plan.references.push_back(at);
            }
        }
        planOf.Put(key, &plan);
        return &plan;
    }

    void CopyTree(const SceneObject& from, SceneObject& to) {
        objects.Put(&from, &to);
        for (const auto& tag : from.Tags()) {
            to.AddTag(tag);
        }
        to.Reserve(from.Children().size(), from.Components().size());
        for (const auto& c : from.Components()) {
            const ClassPlan* plan = PlanOf(*c);
            if (!plan) {
                throw Error(fmt::format("{} cannot be copied: its component {} is not registered",
                                        from.Path(), typeid(*c).name()));
            }
            Component* copy = to.AddComponent(plan->info->create());
            copy->SetEnabled(c->Enabled());
            char* oldSelf = reinterpret_cast<char*>(c.get()) + plan->selfOffset;
            char* newSelf = reinterpret_cast<char*>(copy) + plan->selfOffset;
            for (const FieldAt& field : plan->fields) {
                field.type->copy(newSelf + field.offset, oldSelf + field.offset);
            }
            components.Put(c.get(), copy);
            selves.Put(oldSelf, newSelf);
            if (!plan->references.empty()) {
                copied.push_back({plan, newSelf});
            }
        }
        for (const auto& child : from.Children()) {
            SceneObject* childCopy = to.CreateChild(child->Name());
            childCopy->SetActive(child->ActiveSelf());
            CopyTree(*child, *childCopy);
        }
    }

    SceneObject* MapObject(SceneObject* o) const {
        SceneObject* copy = objects.Get(o);
        return copy ? copy : o;
    }

    void Remap(void* value, const ValueType& type) {
        switch (type.kind) {
            case ValueKind::ObjectRef: {
                auto& field = *static_cast<SceneObject**>(value);
                field = MapObject(field);
                return;
            }
            case ValueKind::ComponentRef: {
                if (Component* copy = components.Get(type.referencedComponent(value))) {
                    type.assignExact(value, copy);
                }
                return;
            }
            case ValueKind::Binding: {
                auto& binding = *static_cast<Binding*>(value);
                binding.target = MapObject(binding.target);
                binding.argument.objectValue = MapObject(binding.argument.objectValue);
                if (void* self = selves.Get(binding.self)) {
                    binding.self = self;
                }
                if (binding.method && &into != &types) {
                    binding.method = MethodInCopy(binding.method, binding.call);
                }
                return;
            }
            case ValueKind::List:
            case ValueKind::Array: {
                if (!HoldsReferences(*type.element)) {
                    return;
                }
                const std::size_t n = type.size(value);
                for (std::size_t i = 0; i < n; ++i) {
                    Remap(type.at(value, i), *type.element);
                }
                return;
            }
            case ValueKind::Record:
                for (const auto& field : type.record->fields) {
                    Remap(field.address(value), *field.type);
                }
                return;
            default:
                return;
        }
    }

    // The copy's registry's method for a call resolved in the original's, found by name once.
    const MethodInfo* MethodInCopy(const MethodInfo* original, std::string_view call) {
        if (const MethodInfo* known = methods.Get(original)) {
            return known;
        }
        const MethodInfo* found = MethodIn(into, call);
        if (found) {
            methods.Put(original, found);
        }
        return found;
    }

    // The method of a call written "ComponentType.Method" in a registry, or null.
    static const MethodInfo* MethodIn(const TypeRegistry& registry, std::string_view call) {
        const std::size_t dot = call.find('.');
        const TypeInfoBase* info =
            dot == std::string_view::npos ? nullptr : registry.Find(call.substr(0, dot));
        return info ? info->FindMethod(call.substr(dot + 1)) : nullptr;
    }

    void RemapAll() {
        for (const auto& c : copied) {
            for (const FieldAt& field : c.plan->references) {
                Remap(c.self + field.offset, *field.type);
            }
        }
    }
};

}  // namespace

SceneObject* Instantiate(const SceneObject& original, SceneObject* parent) {
    if (!parent) {
        parent = original.Parent();
    }
    if (!parent) {
        throw Error("the root of a scene cannot be copied");
    }
    Copier copier{original.Ctx().Types(), parent->Ctx().Types()};
    copier.ReserveFor(original);
    // Built inactive so that no component is called before the copy is complete.
    SceneObject* copy = parent->CreateChild(original.Name());
    copy->SetActive(false);
    try {
        copier.CopyTree(original, *copy);
    } catch (...) {
        copy->Destroy();
        throw;
    }
    copier.RemapAll();
    copy->SetActive(original.ActiveSelf());
    return copy;
}

std::unique_ptr<Scene> CopyScene(const Scene& original, Context& into,
                                 std::vector<SceneObject*>* mapped) {
    if (original.IsLive()) {
        throw Error(fmt::format("scene \"{}\" is live: only a scene not yet started is copied",
                                original.Name()));
    }
    auto copy = std::make_unique<Scene>(into, original.Name());
    // The copy's objects and components are made together and freed together (see SceneArena).
    SceneArena* arena = SceneArena::Make();
    copy->KeepArena(arena);
    Copier copier{original.Ctx().Types(), into.Types()};
    copier.ReserveFor(original.Root());
    copy->Root().Reserve(original.Root().Children().size(), 0);
    {
        SceneArena::Scope inArena(arena);
        for (const auto& top : original.Root().Children()) {
            SceneObject* object = copy->CreateObject(top->Name());
            object->SetActive(top->ActiveSelf());
            copier.CopyTree(*top, *object);
        }
    }
    copier.RemapAll();
    if (mapped) {
        for (SceneObject*& object : *mapped) {
            object = copier.MapObject(object);
        }
    }
    return copy;
}

}  // namespace Engine
