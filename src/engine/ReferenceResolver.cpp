/*
 * Fills in fields that name objects by path, in a second pass over a queue. Add stores each
 * field's address with its type and site, and ResolveAll sends bindings to ResolveBinding and
 * everything else to ResolveReference. Both go through FindPath, which depends on scene_, set only
 * while ResolveAll runs. A failure goes to the load report and the pass moves on to the next
 * entry. The queue holds raw pointers to fields, types and values, so these must stay in place
 * until ResolveAll has run.
 */
#include "engine/ReferenceResolver.h"

#include <fmt/format.h>

#include <climits>

#include "engine/Binding.h"
#include "engine/Scene.h"
#include "engine/TypeInfo.h"
#include "engine/TypeRegistry.h"

namespace Engine {

namespace {

// "." is the object holding the value, ".." its parent, "./Title" a child: paths that keep
// working wherever a template is placed.
SceneObject* FindRelative(SceneObject& owner, std::string_view path) {
    // Takes one part of the path per turn. For "../Title" the first turn moves to the parent and
    // the second to its child "Title". A null from either step ends the walk and is the result.
    SceneObject* current = &owner;
    while (!path.empty() && current) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // The last part has no slash after it. Without the npos case, slash + 1 would wrap to 0
        // and the same part would be read again.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Doubled and trailing slashes give empty parts, which stay on the current object just as
        // "." does.
        if (part.empty() || part == ".") {
            continue;
        }
        current = part == ".." ? current->Parent() : current->FindChild(part);
    }
    return current;
}

}  // namespace

ReferenceResolver::ReferenceResolver(LoadReport& report, const TypeRegistry& types)
    : report_(report), types_(types) {}

void ReferenceResolver::Add(void* field, const ValueType& type, ValueSite site) {
    pending_.push_back(Pending{field, &type, std::move(site)});
}

void ReferenceResolver::ResolveAll(Scene& scene) {
    scene_ = &scene;
    for (const auto& p : pending_) {
        if (p.type->kind == ValueKind::Binding) {
            ResolveBinding(p);
        } else {
            ResolveReference(p);
        }
    }
    pending_.clear();
    scene_ = nullptr;
}

// Reports its own errors, so a caller that gets null just gives up without adding a second
// message.
SceneObject* ReferenceResolver::FindPath(const SceneValue& value, const ValueSite& site,
                                         const char* what) {
    if (!value.IsText()) {
        report_.Error(site, WrongKind(what, value));
        return nullptr;
    }
    SceneObject* found = nullptr;
    // A path with a leading dot needs an owner to start from; without one it is looked up from the
    // scene root like any other.
    if (value.text.starts_with('.') && site.owner) {
        found = FindRelative(*site.owner, value.text);
    } else if (!value.text.empty()) {
        found = scene_->Find(value.text);
    }
    // The root is refused as a target, so ".." written on a top-level object is an error. Empty
    // text ends here too, with found still null.
    if (!found || found == &scene_->Root()) {
        report_.Error(site, fmt::format("unresolved reference: no object at \"{}\"", value.text));
        return nullptr;
    }
    return found;
}

void ReferenceResolver::ResolveReference(const Pending& p) {
    if (p.site.at->text.empty()) {
        return;  // written as "" for none
    }
    SceneObject* target = FindPath(*p.site.at, p.site, "an object path");
    if (!target) {
        return;
    }
    // For this kind the field is a plain SceneObject pointer. Other kinds need the typed
    // assignComponent, since the field's class is not known here.
    if (p.type->kind == ValueKind::ObjectRef) {
        *static_cast<SceneObject**>(p.address) = target;
        return;
    }
    if (!p.type->assignComponent(p.address, target)) {
        const TypeInfoBase* wanted = types_.Find(p.type->refType);
        report_.Error(
            p.site, fmt::format("unresolved reference: \"{}\" has no {} component", p.site.at->text,
                                wanted ? wanted->name : std::string("matching")));
    }
}

// Checks everything before it touches the Binding, so an entry that fails at any step leaves the
// field as it was, never half filled.
void ReferenceResolver::ResolveBinding(const Pending& p) {
    const SceneValue& value = *p.site.at;
    const SceneValue* targetValue = nullptr;
    const SceneValue* callValue = nullptr;
    const SceneValue* argValue = nullptr;
    for (const auto& [key, member] : value.members) {
        if (key == "target") {
            targetValue = &member;
        } else if (key == "call") {
            callValue = &member;
        } else if (key == "arg") {
            argValue = &member;
        } else {
            // An unknown key is reported but does not stop the binding from being resolved.
            report_.Error(member, p.site.path, p.site.key + "." + key,
                          fmt::format("unknown key \"{}\" of a call (target, call, arg)", key));
        }
    }
    if (!targetValue || !callValue) {
        report_.Error(p.site, "a call needs a \"target\" and a \"call\"");
        return;
    }
    // Each member gets a site of its own, so an error names the part at fault: a key "k" becomes
    // "k.target" or "k.call".
    const ValueSite at{targetValue, p.site.path, p.site.key + ".target", p.site.owner};
    const ValueSite callAt{callValue, p.site.path, p.site.key + ".call", p.site.owner};
    if (!callValue->IsText()) {
        report_.Error(callAt, WrongKind("\"Type.Method\"", *callValue));
        return;
    }
    SceneObject* target = FindPath(*targetValue, at, "an object path");
    if (!target) {
        return;
    }
    const std::string& call = callValue->text;
    const auto dot = call.find('.');
    // Both sides of the first dot must be non-empty: ".Play" and "Door." are refused. "A.B.C"
    // splits into type "A" and method "B.C".
    if (dot == std::string::npos || dot == 0 || dot + 1 == call.size()) {
        report_.Error(callAt,
                      fmt::format("method cannot be bound: \"{}\" is not \"Type.Method\"", call));
        return;
    }
    const std::string typeName = call.substr(0, dot);
    const std::string methodName = call.substr(dot + 1);
    const TypeInfoBase* info = types_.Find(typeName);
    if (!info) {
        report_.Error(callAt, fmt::format("method cannot be bound: unknown type \"{}\"", typeName));
        return;
    }
    const MethodInfo* method = info->FindMethod(methodName);
    if (!method) {
        report_.Error(callAt, fmt::format("method cannot be bound: {} has no method \"{}\" to call",
                                          typeName, methodName));
        return;
    }
    Component* component = nullptr;
    // Compares type entries by identity and takes the first match in component order when the
    // object has several.
    for (const auto& c : target->Components()) {
        if (types_.TypeOf(*c) == info) {
            component = c.get();
            break;
        }
    }
    if (!component) {
        report_.Error(at, fmt::format("method cannot be bound: \"{}\" has no {} component",
                                      targetValue->text, typeName));
        return;
    }
    MethodArg arg;
    // With no "arg" written, errors point at the whole binding value, so a missing argument still
    // has a place to be reported.
    const ValueSite argAt{argValue ? argValue : p.site.at, p.site.path, p.site.key + ".arg",
                          p.site.owner};
    if (!ReadArgument(*method, call, argValue, argAt, arg)) {
        return;
    }
    auto& binding = *static_cast<Binding*>(p.address);
    binding.target = target;
    binding.call = call;
    binding.argument = std::move(arg);
    binding.self = info->selfOf(component);
    binding.method = method;
}

// Every false return has already been reported. The caller then drops arg, so it may be left
// partly set.
bool ReferenceResolver::ReadArgument(const MethodInfo& method, const std::string& call,
                                     const SceneValue* argValue, const ValueSite& argAt,
                                     MethodArg& arg) {
    arg.kind = method.arg;
    auto wrongArg = [&] {
        report_.Error(argAt, fmt::format("method cannot be bound: {} takes {}{}", call,
                                         method.arg == ArgKind::None ? "" : "an argument: ",
                                         ArgKindName(method.arg)));
        return false;
    };
    switch (method.arg) {
        case ArgKind::None:
            if (argValue) {
                return wrongArg();
            }
            break;
        case ArgKind::Int:
            // The range is checked before the cast to int: with a 32-bit int, 2147483648 is an
            // error and not a changed number.
            if (!argValue || argValue->kind != SceneValue::Kind::Integer ||
                argValue->integerValue < INT_MIN || argValue->integerValue > INT_MAX) {
                return wrongArg();
            }
            arg.intValue = static_cast<int>(argValue->integerValue);
            break;
        case ArgKind::Float:
            if (!argValue || !argValue->IsNumber()) {
                return wrongArg();
            }
            arg.floatValue = static_cast<float>(argValue->numberValue);
            break;
        case ArgKind::Bool:
            if (!argValue || argValue->kind != SceneValue::Kind::Bool) {
                return wrongArg();
            }
            arg.boolValue = argValue->boolValue;
            break;
        case ArgKind::Text:
            if (!argValue || !argValue->IsText()) {
                return wrongArg();
            }
            arg.textValue = argValue->text;
            break;
        case ArgKind::Object:
        // Both kinds store the object itself. The component kind only adds a check through
        // acceptsObject, and a method without that check takes any object found.
        case ArgKind::Component: {
            if (!argValue || !argValue->IsText()) {
                return wrongArg();
            }
            SceneObject* object = FindPath(*argValue, argAt, "an object path");
            if (!object) {
                return false;
            }
            if (method.arg == ArgKind::Component && method.acceptsObject &&
                !method.acceptsObject(object)) {
                const TypeInfoBase* wanted = types_.Find(method.componentArg);
                report_.Error(
                    argAt, fmt::format("method cannot be bound: \"{}\" has no {} component for {}",
                                       argValue->text,
                                       wanted ? wanted->name : std::string("matching"), call));
                return false;
            }
            arg.objectValue = object;
            break;
        }
    }
    return true;
}

}  // namespace Engine
