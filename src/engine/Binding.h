#pragma once
// A call that a button, toggle or other design-time setting makes: a method of a component on a
// target object, with an optional argument. Scene files write it as
//   { "target": "Systems/Travel", "call": "MoveToLocationHandler.MoveThroughPathA", "arg": 3 }
// and the loader resolves the component and the method once, so invoking does no lookup.
#include <functional>
#include <string>

namespace Engine {

class SceneObject;
class Log;
struct MethodInfo;

enum class ArgKind { None, Int, Float, Bool, Text, Object, Component };
const char* ArgKindName(ArgKind kind);

struct MethodArg {
    ArgKind kind = ArgKind::None;
    int intValue = 0;
    float floatValue = 0;
    bool boolValue = false;
    std::string textValue;
    SceneObject* objectValue = nullptr;
};

struct Binding {
    SceneObject* target = nullptr;  // the object whose component is called
    std::string call;               // "ComponentType.Method"
    MethodArg argument;

    // Filled by the loader when it resolves the binding.
    void* self = nullptr;
    const MethodInfo* method = nullptr;

    bool IsResolved() const { return self != nullptr && method != nullptr; }
    // Calls the method; an unresolved binding throws Engine::Error naming the call.
    void Invoke() const;
};

}  // namespace Engine
