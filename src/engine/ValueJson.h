#pragma once
// A reflected value as a scene file writes it, for tools that write or compare scene files:
// numbers, bools and texts as they are (a float in its shortest form), a colour as "#RRGGBB"
// ("#RRGGBBAA" unless opaque) when its channels are whole 255ths and as [r, g, b, a] otherwise,
// an enum by its name, an asset by its path, a reference by the path of its object from the scene
// root, a call as { "target", "call", "arg" }, lists and records with every element and field.
// A reference to nothing and an unresolved call are null, as a scene file writes none.
#include <nlohmann/json.hpp>

namespace Engine {

struct ValueType;

// The value of type `type` stored at address; a record's fields in the order it reflects them.
nlohmann::ordered_json ValueToJson(const void* address, const ValueType& type);

}  // namespace Engine
