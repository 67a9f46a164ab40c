#pragma once
// The stable order of keys in scene files, so that every object reads the same way:
//   the file:       scene, parent, include, objects
//   an object:      name, template, active, tags, persistent, components, children
//   a component:    type
// and after these every other key in the order written (a component's settings stay as their
// author grouped them). Objects are those of "objects" and "children" lists and the root of a
// template file; components those of "components" lists. Nothing else is reordered.
#include "app/JsoncValue.h"

namespace Tarnwick {

class SceneKeyOrder {
public:
    static void Apply(JsoncDocument& document);

private:
    enum class Role { File, Object, Component };

    static void ApplyTo(JsoncValue& value, Role role);
    static void ApplyToList(JsoncValue* list, Role role);
};

}  // namespace Tarnwick
