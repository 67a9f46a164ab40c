#include "engine/Instantiate.h"

#include <fmt/format.h>

#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/Binding.h"
#include "engine/Context.h"
#include "engine/Error.h"
#include "engine/Scene.h"
#include "engine/TypeRegistry.h"

namespace Engine {

namespace {

struct Copier {
    TypeRegistry& types;
    // The registry the copy's components come from: another context's when a scene is copied
    // across contexts, whose method tables the copied calls must then point into.
    TypeRegistry& into;
    std::unordered_map<const SceneObject*, SceneObject*> objects;
    std::unordered_map<const Component*, Component*> components;
    std::unordered_map<const void*, void*> selves;  // reflected self of a component, old to new
    struct Copied {
        const TypeInfoBase* info;
        Component* copy;
    };
    std::vector<Copied> copied;
    // The registered type of each class met, by the address of its type_info: a scene holds
    // thousands of components of a few dozen classes, and the registry looks a class up by name.
    std::unordered_map<const std::type_info*, const TypeInfoBase*> typeOf;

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
        objects.reserve(objectCount);
        components.reserve(componentCount);
        selves.reserve(componentCount);
        copied.reserve(componentCount);
    }

    const TypeInfoBase* TypeOf(const Component& c) {
        const std::type_info* key = &typeid(c);
        auto found = typeOf.find(key);
        if (found == typeOf.end()) {
            found = typeOf.emplace(key, types.TypeOf(c)).first;
        }
        return found->second;
    }

    void CopyTree(const SceneObject& from, SceneObject& to) {
        objects[&from] = &to;
        for (const auto& tag : from.Tags()) {
            to.AddTag(tag);
        }
        to.Reserve(from.Children().size(), from.Components().size());
        for (const auto& c : from.Components()) {
            const TypeInfoBase* info = TypeOf(*c);
            if (!info || !info->create) {
                throw Error(fmt::format("{} cannot be copied: its component {} is not registered",
                                        from.Path(), typeid(*c).name()));
            }
            Component* copy = to.AddComponent(info->create());
            copy->SetEnabled(c->Enabled());
            void* oldSelf = info->selfOf(c.get());
            void* newSelf = info->selfOf(copy);
            for (const auto& field : info->fields) {
                field.type->copy(field.address(newSelf), field.address(oldSelf));
            }
            components[c.get()] = copy;
            selves[oldSelf] = newSelf;
            copied.push_back({info, copy});
        }
        for (const auto& child : from.Children()) {
            SceneObject* childCopy = to.CreateChild(child->Name());
            childCopy->SetActive(child->ActiveSelf());
            CopyTree(*child, *childCopy);
        }
    }

    SceneObject* MapObject(SceneObject* o) const {
        auto found = objects.find(o);
        return found == objects.end() ? o : found->second;
    }

    void Remap(void* value, const ValueType& type) {
        switch (type.kind) {
            case ValueKind::ObjectRef: {
                auto& field = *static_cast<SceneObject**>(value);
                field = MapObject(field);
                return;
            }
            case ValueKind::ComponentRef: {
                auto found = components.find(type.referencedComponent(value));
                if (found != components.end()) {
                    type.assignExact(value, found->second);
                }
                return;
            }
            case ValueKind::Binding: {
                auto& binding = *static_cast<Binding*>(value);
                binding.target = MapObject(binding.target);
                binding.argument.objectValue = MapObject(binding.argument.objectValue);
                if (auto found = selves.find(binding.self); found != selves.end()) {
                    binding.self = found->second;
                }
                if (binding.method && &into != &types) {
                    binding.method = MethodIn(into, binding.call);
                }
                return;
            }
            case ValueKind::List:
            case ValueKind::Array: {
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

    // The method of a call written "ComponentType.Method" in a registry, or null.
    static const MethodInfo* MethodIn(const TypeRegistry& registry, std::string_view call) {
        const std::size_t dot = call.find('.');
        const TypeInfoBase* info =
            dot == std::string_view::npos ? nullptr : registry.Find(call.substr(0, dot));
        return info ? info->FindMethod(call.substr(dot + 1)) : nullptr;
    }

    void RemapAll() {
        for (const auto& c : copied) {
            void* self = c.info->selfOf(c.copy);
            for (const auto& field : c.info->fields) {
                Remap(field.address(self), *field.type);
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
    Copier copier{original.Ctx().Types(), parent->Ctx().Types(), {}, {}, {}, {}, {}};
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
    Copier copier{original.Ctx().Types(), into.Types(), {}, {}, {}, {}, {}};
    copier.ReserveFor(original.Root());
    copy->Root().Reserve(original.Root().Children().size(), 0);
    for (const auto& top : original.Root().Children()) {
        SceneObject* object = copy->CreateObject(top->Name());
        object->SetActive(top->ActiveSelf());
        copier.CopyTree(*top, *object);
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
