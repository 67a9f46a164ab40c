#pragma once
// Points the reference fields and call bindings of a loaded scene at their targets, once every
// object exists: a path names an object from the scene root, or from the object holding the
// setting when it starts with "."; a component reference takes that object's component of the
// field's class; a call finds the component of the named type and the method, and checks the
// argument the method takes.
#include <string>
#include <vector>

#include "engine/LoadReport.h"

namespace Engine {

class Scene;
class TypeRegistry;
struct MethodArg;
struct MethodInfo;
struct ValueType;

class ReferenceResolver {
public:
    ReferenceResolver(LoadReport& report, const TypeRegistry& types);

    // Keeps a field to resolve: an object or component reference written as a path (text), or
    // a call binding written as { "target": ..., "call": ..., "arg": ... }.
    void Add(void* field, const ValueType& type, ValueSite site);
    // Resolves every field kept, in the order kept, and forgets them.
    void ResolveAll(Scene& scene);
    void Clear() { pending_.clear(); }

private:
    struct Pending {
        void* address;
        const ValueType* type;
        ValueSite site;
    };

    void ResolveReference(const Pending& p);
    void ResolveBinding(const Pending& p);
    // Reads the argument written for a method into arg; false (after an error) when it does not
    // fit what the method takes.
    bool ReadArgument(const MethodInfo& method, const std::string& call, const SceneValue* argValue,
                      const ValueSite& argAt, MethodArg& arg);
    SceneObject* FindPath(const SceneValue& value, const ValueSite& site, const char* what);

    LoadReport& report_;
    const TypeRegistry& types_;
    Scene* scene_ = nullptr;
    std::vector<Pending> pending_;
};

}  // namespace Engine
