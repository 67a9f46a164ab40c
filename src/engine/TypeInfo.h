#pragma once
// Reflection of component types and plain data records. Each type has one static Reflect
// function beside its fields that binds them by member pointer, so a name is written once:
//
//     static void Reflect(Engine::TypeInfo<DropOnHourPassed>& type) {
//         type.Field("reduceRemainingBy", &DropOnHourPassed::reduceRemainingBy);
//         type.Method("Reset", &DropOnHourPassed::Reset);
//     }
//
// Field storage types: int, float, bool, std::string, Color, SpriteRef, SoundRef, enums (as int,
// with the names of engine/EnumNames.h),
// SceneObject*, pointers to components, std::vector and std::array of these, and records (structs
// with their own Reflect). Methods that buttons may call take nothing or one int, float, bool,
// text, scene object or component.
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/Assets.h"
#include "engine/Binding.h"
#include "engine/EnumNames.h"
#include "engine/EventBus.h"

namespace Engine {

class Component;
class SceneObject;
class TypeInfoBase;
template <class T>
class TypeInfo;

// Defined in SceneObject.h: the component of class Target on an object, or null.
template <class Target>
Target* FindComponentOn(SceneObject* object);

enum class ValueKind {
    Int,
    Float,
    Bool,
    Text,
    Colour,
    Sprite,
    Sound,
    ObjectRef,
    ComponentRef,
    Binding,
    List,
    Array,
    Record
};
const char* ValueKindName(ValueKind kind);

// How one C++ storage type is read and written. One static instance per type (ValueTypeOf).
struct ValueType {
    ValueKind kind = ValueKind::Int;
    bool isEnum = false;
    // Enums: the names of the values 0, 1, 2 ... that scene files may write instead of numbers.
    std::vector<std::string_view> enumNames;
    // ComponentRef: the referenced class, and how to point the field at that component of an object
    // (false when the object has none of that class).
    std::type_index refType = typeid(void);
    bool (*assignComponent)(void* field, SceneObject* target) = nullptr;
    SceneObject* (*referencedObject)(const void* field) = nullptr;
    // Points the field at this very component (null when it is not of the class).
    void (*assignExact)(void* field, Component* target) = nullptr;
    Component* (*referencedComponent)(const void* field) = nullptr;
    // List and Array: the element type and access to the elements.
    const ValueType* element = nullptr;
    std::size_t fixedSize = 0;
    std::size_t (*size)(const void* storage) = nullptr;
    void (*resize)(void* storage, std::size_t count) = nullptr;
    void* (*at)(void* storage, std::size_t index) = nullptr;
    // Record: its fields.
    const TypeInfoBase* record = nullptr;
    // Copies a value of this type (deep for lists, arrays and records).
    void (*copy)(void* destination, const void* source) = nullptr;
};

struct FieldInfo {
    std::string name;
    const ValueType* type = nullptr;
    std::function<void*(void* self)> address;
    // A setting the component cannot work without: the engine checks it at first activation.
    bool required = false;
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::type_index componentArg = typeid(void);  // for ArgKind::Component
    // ArgKind::Component: whether an object carries a component the method can take.
    bool (*acceptsObject)(SceneObject* object) = nullptr;
    std::function<void(void* self, const MethodArg& arg)> call;
};

// An event a component type raises or answers. Under a fixed name, or under the name held in one of
// its text fields (a design-time setting), optionally only while a bool field is set. The content
// checker uses these to find listener-required raises that nothing in a scene answers.
struct EventUse {
    std::string name;       // the fixed event name, or empty
    std::string nameField;  // the text field holding the name, or empty
    std::string enabledBy;  // a bool field that must be true for the use to happen, or empty
    RaiseMode mode = RaiseMode::ListenerRequired;
};

// A handler the engine subscribes while a component of the type is enabled.
struct DeclaredListener {
    std::string event;  // empty when a text field names it
    // `named` is the component's own memory of the name subscribed under, for listeners whose
    // event a text field names: the same name is left on disable whatever the field holds then.
    std::function<void(Component& self, EventBus& bus, bool subscribe, std::string& named)> apply;
};

class TypeInfoBase {
public:
    explicit TypeInfoBase(std::type_index type) : type(type) {}
    virtual ~TypeInfoBase() = default;

    std::string name;
    std::type_index type;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<EventUse> raises;
    std::vector<EventUse> listens;
    std::vector<DeclaredListener> listeners;
    // Components only: makes a new instance with its defaults, and finds the reflected object in
    // a component pointer (the void* that field addresses and method calls take).
    std::function<std::unique_ptr<Component>()> create;
    void* (*selfOf)(Component*) = nullptr;

    const FieldInfo* FindField(std::string_view fieldName) const;
    // The required fields of a component at self (see selfOf) that hold nothing: a null
    // reference, an empty text, asset or list.
    std::vector<const FieldInfo*> UnsetRequiredFields(void* self) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
};

template <class T>
const ValueType& ValueTypeOf();

namespace detail {

template <class T>
struct IsStdVector : std::false_type {};
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <class T>
concept Reflectable = requires(TypeInfo<T>& info) {
    T::Reflect(info);
};

template <class T>
const TypeInfoBase& RecordInfoOf();

template <class T>
void CopyAs(void* destination, const void* source) {
    *static_cast<T*>(destination) = *static_cast<const T*>(source);
}

}  // namespace detail

template <class T>
class TypeInfo : public TypeInfoBase {
public:
    TypeInfo() : TypeInfoBase(typeid(T)) {}

    template <class B, class F>
    requires std::is_base_of_v<B, T> TypeInfo& Field(const char* fieldName, F B::*member) {
        FieldInfo field;
        field.name = fieldName;
        field.type = &ValueTypeOf<F>();
        field.address = [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); };
        fields.push_back(std::move(field));
        return *this;
    }

    template <class B, class R>
    requires std::is_base_of_v<B, T> TypeInfo& Method(const char* methodName, R (B::*method)()) {
        MethodInfo info;
        info.name = methodName;
        info.arg = ArgKind::None;
        info.call = [method](void* self, const MethodArg&) { (static_cast<T*>(self)->*method)(); };
        methods.push_back(std::move(info));
        return *this;
    }

    template <class B, class R, class A>
    requires std::is_base_of_v<B, T> TypeInfo& Method(const char* methodName, R (B::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        MethodInfo info;
        info.name = methodName;
        if constexpr (std::is_same_v<Arg, int>) {
            info.arg = ArgKind::Int;
            info.call = [method](void* self, const MethodArg& a) {
                (static_cast<T*>(self)->*method)(a.intValue);
            };
        } else if constexpr (std::is_same_v<Arg, float>) {
            info.arg = ArgKind::Float;
            info.call = [method](void* self, const MethodArg& a) {
                (static_cast<T*>(self)->*method)(a.floatValue);
            };
        } else if constexpr (std::is_same_v<Arg, bool>) {
            info.arg = ArgKind::Bool;
            info.call = [method](void* self, const MethodArg& a) {
                (static_cast<T*>(self)->*method)(a.boolValue);
            };
        } else if constexpr (std::is_same_v<Arg, std::string>) {
            info.arg = ArgKind::Text;
            info.call = [method](void* self, const MethodArg& a) {
                (static_cast<T*>(self)->*method)(a.textValue);
            };
        } else if constexpr (std::is_same_v<Arg, SceneObject*>) {
            info.arg = ArgKind::Object;
            info.call = [method](void* self, const MethodArg& a) {
                (static_cast<T*>(self)->*method)(a.objectValue);
            };
        } else {
            static_assert(std::is_pointer_v<Arg>, "unsupported argument type of a bound method");
            using Target = std::remove_pointer_t<Arg>;
            info.arg = ArgKind::Component;
            info.componentArg = typeid(Target);
            info.acceptsObject = [](SceneObject* o) {
                return FindComponentOn<Target>(o) != nullptr;
            };
            info.call = [method](void* self, const MethodArg& a) {
                (static_cast<T*>(self)->*method)(FindComponentOn<Target>(a.objectValue));
            };
        }
        methods.push_back(std::move(info));
        return *this;
    }

    // Events raised or answered under a fixed name.
    TypeInfo& Raises(const char* event, RaiseMode mode = RaiseMode::ListenerRequired) {
        raises.push_back(EventUse{event, "", "", mode});
        return *this;
    }
    TypeInfo& Listens(const char* event) {
        listens.push_back(EventUse{event, "", "", RaiseMode::ListenerRequired});
        return *this;
    }
    // Answers the event with a handler that the engine subscribes each time a component of this
    // type is enabled and unsubscribes when it is disabled, in the order of the declarations.
    template <class B, class... A>
    requires std::is_base_of_v<B, T> TypeInfo& Listens(const char* event,
                                                       void (B::*handler)(A...)) {
        Listens(event);
        listeners.push_back(
            DeclaredListener{event, [name = std::string(event), handler](
                                        Component& self, EventBus& bus, bool on, std::string&) {
                                 B* object = static_cast<T*>(&self);
                                 if (on) {
                                     bus.Listen(name, object, handler);
                                 } else {
                                     bus.StopListening(name, object, handler);
                                 }
                             }});
        return *this;
    }
    // Marks the field declared last as required: a component missing it logs one error naming the
    // object, the component and the key at first activation, and then never runs.
    TypeInfo& Required() {
        fields.back().required = true;
        return *this;
    }
    // Events raised or answered under the name held in a text field; enabledBy names a bool field
    // that switches the use on, when there is one.
    TypeInfo& RaisesNamedBy(const char* nameField, RaiseMode mode = RaiseMode::ListenerRequired,
                            const char* enabledBy = "") {
        raises.push_back(EventUse{"", nameField, enabledBy, mode});
        return *this;
    }
    TypeInfo& ListensNamedBy(const char* nameField, const char* enabledBy = "") {
        listens.push_back(EventUse{"", nameField, enabledBy, RaiseMode::ListenerRequired});
        return *this;
    }
    // Answers the event that a text field (declared before) names, with a handler the engine
    // subscribes on enable under the name the field holds then, and unsubscribes from that name
    // on disable.
    template <class B, class... A>
    requires std::is_base_of_v<B, T> TypeInfo& ListensNamedBy(const char* nameField,
                                                              void (B::*handler)(A...)) {
        ListensNamedBy(nameField);
        const FieldInfo* field = FindField(nameField);
        if (!field || field->type->kind != ValueKind::Text) {
            throw std::logic_error(std::string("no text field \"") + nameField +
                                   "\" names the listened event");
        }
        listeners.push_back(
            DeclaredListener{"", [address = field->address, handler](Component& self, EventBus& bus,
                                                                     bool on, std::string& named) {
                                 T* object = static_cast<T*>(&self);
                                 // A field left empty subscribes nothing; the component says what
                                 // it misses.
                                 if (on) {
                                     named = *static_cast<const std::string*>(address(object));
                                     if (!named.empty()) {
                                         bus.Listen(named, static_cast<B*>(object), handler);
                                     }
                                 } else if (!named.empty()) {
                                     bus.StopListening(named, static_cast<B*>(object), handler);
                                     named.clear();
                                 }
                             }});
        return *this;
    }

    // Takes the fields, methods and events of a base class's own Reflect.
    template <class B>
    requires std::is_base_of_v<B, T> TypeInfo& Inherit() {
        TypeInfo<B> base;
        B::Reflect(base);
        for (auto& f : base.fields) {
            auto inner = f.address;
            f.address = [inner](void* self) -> void* {
                return inner(static_cast<B*>(static_cast<T*>(self)));
            };
            fields.push_back(std::move(f));
        }
        for (auto& m : base.methods) {
            auto inner = m.call;
            m.call = [inner](void* self, const MethodArg& a) {
                inner(static_cast<B*>(static_cast<T*>(self)), a);
            };
            methods.push_back(std::move(m));
        }
        raises.insert(raises.end(), base.raises.begin(), base.raises.end());
        listens.insert(listens.end(), base.listens.begin(), base.listens.end());
        // A base's handlers cast the component to the base themselves.
        listeners.insert(listeners.end(), base.listeners.begin(), base.listeners.end());
        return *this;
    }
};

namespace detail {

template <class T>
const TypeInfoBase& RecordInfoOf() {
    static const TypeInfo<T> info = [] {
        TypeInfo<T> i;
        T::Reflect(i);
        return i;
    }();
    return info;
}

template <class Target>
bool AssignComponent(void* field, SceneObject* target) {
    Target* found = FindComponentOn<Target>(target);
    *static_cast<Target**>(field) = found;
    return found != nullptr || target == nullptr;
}

template <class Target>
SceneObject* ReferencedObject(const void* field) {
    Target* c = *static_cast<Target* const*>(field);
    return c ? &c->Object() : nullptr;
}

template <class Target>
void AssignExact(void* field, Component* target) {
    *static_cast<Target**>(field) = dynamic_cast<Target*>(target);
}

template <class Target>
Component* ReferencedComponent(const void* field) {
    return *static_cast<Target* const*>(field);
}

template <class T>
ValueType MakeValueType() {
    ValueType v;
    if constexpr (std::is_same_v<T, int>) {
        v.kind = ValueKind::Int;
    } else if constexpr (std::is_enum_v<T>) {
        v.kind = ValueKind::Int;
        v.isEnum = true;
        static_assert(sizeof(T) == sizeof(int), "reflected enums are int-sized");
        static_assert(HasEnumNames<T>,
                      "a reflected enum states its names beside it: see engine/EnumNames.h");
        // Static, so the views stay valid for as long as the program runs.
        static constexpr auto NAMES = EnumNames(T{});
        v.enumNames.assign(NAMES.begin(), NAMES.end());
    } else if constexpr (std::is_same_v<T, float>) {
        v.kind = ValueKind::Float;
    } else if constexpr (std::is_same_v<T, bool>) {
        v.kind = ValueKind::Bool;
    } else if constexpr (std::is_same_v<T, std::string>) {
        v.kind = ValueKind::Text;
    } else if constexpr (std::is_same_v<T, Color>) {
        v.kind = ValueKind::Colour;
    } else if constexpr (std::is_same_v<T, SpriteRef>) {
        v.kind = ValueKind::Sprite;
    } else if constexpr (std::is_same_v<T, SoundRef>) {
        v.kind = ValueKind::Sound;
    } else if constexpr (std::is_same_v<T, SceneObject*>) {
        v.kind = ValueKind::ObjectRef;
    } else if constexpr (std::is_same_v<T, Binding>) {
        v.kind = ValueKind::Binding;
    } else if constexpr (std::is_pointer_v<T>) {
        using Target = std::remove_pointer_t<T>;
        v.kind = ValueKind::ComponentRef;
        v.refType = typeid(Target);
        // Function templates rather than lambdas: they are instantiated at the end of the file
        // that reflects the field, so the referenced class need only be complete by then.
        v.assignComponent = &AssignComponent<Target>;
        v.referencedObject = &ReferencedObject<Target>;
        v.assignExact = &AssignExact<Target>;
        v.referencedComponent = &ReferencedComponent<Target>;
    } else if constexpr (IsStdVector<T>::value) {
        using E = typename T::value_type;
        v.kind = ValueKind::List;
        v.element = &ValueTypeOf<E>();
        v.size = [](const void* s) { return static_cast<const T*>(s)->size(); };
        v.resize = [](void* s, std::size_t n) { static_cast<T*>(s)->resize(n); };
        v.at = [](void* s, std::size_t i) -> void* { return &(*static_cast<T*>(s))[i]; };
    } else if constexpr (IsStdArray<T>::value) {
        using E = typename T::value_type;
        v.kind = ValueKind::Array;
        v.element = &ValueTypeOf<E>();
        v.fixedSize = std::tuple_size_v<T>;
        v.size = [](const void*) { return std::tuple_size_v<T>; };
        v.resize = [](void*, std::size_t) {};
        v.at = [](void* s, std::size_t i) -> void* { return &(*static_cast<T*>(s))[i]; };
    } else {
        static_assert(Reflectable<T>,
                      "a reflected field must be a value kind, a list or a record with Reflect");
        v.kind = ValueKind::Record;
        v.record = &RecordInfoOf<T>();
    }
    v.copy = &CopyAs<T>;
    return v;
}

}  // namespace detail

template <class T>
const ValueType& ValueTypeOf() {
    static const ValueType type = detail::MakeValueType<T>();
    return type;
}

// The reflection of a component class, built once from its Reflect; null for a class without one
// of its own (a test's subclass, say).
template <class T>
const TypeInfoBase* ReflectionOf() {
    if constexpr (detail::Reflectable<T>) {
        static const TypeInfo<T> info = [] {
            TypeInfo<T> i;
            T::Reflect(i);
            i.selfOf = [](Component* c) -> void* { return static_cast<T*>(c); };
            return i;
        }();
        return &info;
    } else {
        return nullptr;
    }
}

}  // namespace Engine
