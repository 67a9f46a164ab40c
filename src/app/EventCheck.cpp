// The check of listener-required events that nothing in a scene answers.
#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

#include "app/ContentCheck.h"
#include "engine/Scene.h"

namespace Tarnwick {

namespace {

// What a declared raise or listen comes to for one component. The name counts only when happens is
// true, and may be empty even then.
struct Use {
    bool happens = false;
    std::string name;
};

// Whether a declared raise or listen is switched on in this component, and under which name.
Use Resolve(const Engine::EventUse& use, const Engine::Component& component,
            const Engine::TypeInfoBase& info) {
    // Returned early, this says that the declaration does not apply: happens turns true only after
    // both the switch and the name have been read.
    Use out;
    void* self = info.selfOf(const_cast<Engine::Component*>(&component));
    if (!use.enabledBy.empty()) {
        const Engine::FieldInfo* flag = info.FindField(use.enabledBy);
        // The kind is tested before the cast, since reading another type through a bool pointer
        // would be undefined. A switch that names no field counts as off.
        if (!flag || flag->type->kind != Engine::ValueKind::Bool ||
            !*static_cast<const bool*>(flag->address(self))) {
            return out;
        }
    }
    // A declaration with a nameField takes the name from the component's own setting, so two
    // components of one type can use different events.
    if (use.nameField.empty()) {
        out.name = use.name;
    } else {
        const Engine::FieldInfo* field = info.FindField(use.nameField);
        if (!field || field->type->kind != Engine::ValueKind::Text) {
            return out;
        }
        out.name = *static_cast<const std::string*>(field->address(self));
    }
    out.happens = true;
    return out;
}

}  // namespace

// Serves both the persistent objects, gathered before the checks run, and the components of the
// scene being checked. A component whose type is not registered answers nothing, and empty names
// are dropped.
std::vector<std::string> ListenedNames(const Engine::Component& component,
                                       const Engine::TypeRegistry& types) {
    std::vector<std::string> names;
    const Engine::TypeInfoBase* info = types.TypeOf(component);
    if (!info) {
        return names;
    }
    for (const auto& use : info->listens) {
        Use resolved = Resolve(use, component, *info);
        if (resolved.happens && !resolved.name.empty()) {
            names.push_back(std::move(resolved.name));
        }
    }
    return names;
}

void CheckUnansweredEvents(const CheckedScene& scene, std::vector<CheckProblem>& problems) {
    const auto all = scene.loaded.scene->FindAll<Engine::Component>(true);
    // Starts from the persistent listeners of every scene, so a raise that only such an object
    // answers is not reported.
    std::unordered_set<std::string> answered(scene.persistentListens.begin(),
                                             scene.persistentListens.end());
    // Listeners are gathered in full before a raise is judged, so the order of components does not
    // matter and a component may answer its own event.
    for (const auto* component : all) {
        for (auto& name : ListenedNames(*component, scene.types)) {
            answered.insert(std::move(name));
        }
    }
    for (const auto* component : all) {
        const Engine::TypeInfoBase* info = scene.types.TypeOf(*component);
        if (!info) {
            continue;
        }
        for (const auto& use : info->raises) {
            if (use.mode != Engine::RaiseMode::ListenerRequired) {
                continue;
            }
            Use resolved = Resolve(use, *component, *info);
            if (!resolved.happens) {
                continue;
            }
            // A fixed raise is shown by its type alone, a configurable one as type and field,
            // which tells the reader which setting to look at.
            const std::string raiser =
                use.nameField.empty() ? info->name : info->name + "." + use.nameField;
            // Empty names never enter answered, so without this case the message would speak of an
            // event called "".
            if (resolved.name.empty()) {
                problems.push_back({scene.file, 0, component->Object().Path(),
                                    fmt::format("{} raises an event with an empty name", raiser)});
            } else if (!answered.contains(resolved.name)) {
                // Reported for each raise: two components raising the same unanswered event give
                // two problems, told apart by object path.
                problems.push_back(
                    {scene.file, 0, component->Object().Path(),
                     fmt::format("event \"{}\" is raised listener-required by {} but nothing in "
                                 "scene \"{}\" listens to it",
                                 resolved.name, raiser, scene.name)});
            }
        }
    }
}

}  // namespace Tarnwick
