/*
 * Turns reflected field values back into scene JSON, mostly in the forms that ValueApplier reads.
 * ValueToJson picks a helper by kind and calls itself for the parts of lists, arrays and records,
 * while the helpers choose the short form where it loses nothing: a name for an enum, hex for a
 * colour. References become object paths, and one that points nowhere becomes null.
 */
#include "engine/ValueJson.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "engine/SceneObject.h"
#include "engine/TypeInfo.h"

namespace Engine {

namespace {

using json = nlohmann::ordered_json;

// The float as the shortest decimal that reads back as the same float, so 0.1f is 0.1.
json FloatJson(float value) {
    // Widening the float directly would write 0.10000000149011612 for 0.1f.
    return std::strtod(fmt::format("{}", value).c_str(), nullptr);
}

json PathJson(const SceneObject* object) {
    const std::string path = object ? object->Path() : std::string();
    return path.empty() ? json(nullptr) : json(path);
}

// A channel as a whole number of 255ths, or -1 when it is not one.
int Byte(float channel) {
    const long byte = std::lround(channel * 255.0f);
    // Dividing back proves that hex loses nothing: 0.5 gives 127.5, which rounds to 128, and 128 /
    // 255 is about 0.502, so the answer is -1.
    const bool whole = byte >= 0 && byte <= 255 && static_cast<float>(byte) / 255.0f == channel;
    return whole ? static_cast<int>(byte) : -1;
}

json ColourJson(const Color& colour) {
    const int bytes[4] = {Byte(colour.r), Byte(colour.g), Byte(colour.b), Byte(colour.a)};
    // One channel that is no whole 255th puts the whole colour into the list form.
    if (bytes[0] < 0 || bytes[1] < 0 || bytes[2] < 0 || bytes[3] < 0) {
        json channels = {FloatJson(colour.r), FloatJson(colour.g), FloatJson(colour.b)};
        // Alpha is left out at 1, the value ParseChannels fills in for three items.
        if (colour.a != 1) {
            channels.push_back(FloatJson(colour.a));
        }
        return channels;
    }
    std::string text = fmt::format("#{:02X}{:02X}{:02X}", bytes[0], bytes[1], bytes[2]);
    if (bytes[3] != 255) {
        text += fmt::format("{:02X}", bytes[3]);
    }
    return text;
}

json IntJson(int value, const ValueType& type) {
    // A number without a name is written as it is, which ApplyInt also takes for an enum.
    if (type.isEnum && value >= 0 && static_cast<std::size_t>(value) < type.enumNames.size()) {
        return std::string(type.enumNames[value]);
    }
    return value;
}

json ArgumentJson(const MethodArg& arg) {
    switch (arg.kind) {
        case ArgKind::None:
            return nullptr;
        case ArgKind::Int:
            return arg.intValue;
        case ArgKind::Float:
            return FloatJson(arg.floatValue);
        case ArgKind::Bool:
            return arg.boolValue;
        case ArgKind::Text:
            return arg.textValue;
        case ArgKind::Object:
        case ArgKind::Component:
            return PathJson(arg.objectValue);
    }
    return nullptr;
}

json BindingJson(const Binding& binding) {
    json target = PathJson(binding.target);
    // A binding counts only with both a target and a call; half of one is written as null.
    if (target.is_null() || binding.call.empty()) {
        return nullptr;
    }
    json call = {{"target", std::move(target)}, {"call", binding.call}};
    // A missing arg means no argument, while an object argument that points nowhere is still
    // written, as null.
    if (binding.argument.kind != ArgKind::None) {
        call["arg"] = ArgumentJson(binding.argument);
    }
    return call;
}

}  // namespace

json ValueToJson(const void* address, const ValueType& type) {
    switch (type.kind) {
        case ValueKind::Int:
            return IntJson(*static_cast<const int*>(address), type);
        case ValueKind::Float:
            return FloatJson(*static_cast<const float*>(address));
        case ValueKind::Bool:
            return *static_cast<const bool*>(address);
        case ValueKind::Text:
            return *static_cast<const std::string*>(address);
        case ValueKind::Colour:
            return ColourJson(*static_cast<const Color*>(address));
        case ValueKind::Sprite:
            return static_cast<const SpriteRef*>(address)->path;
        case ValueKind::Sound:
            return static_cast<const SoundRef*>(address)->path;
        case ValueKind::ObjectRef:
            return PathJson(*static_cast<SceneObject* const*>(address));
        case ValueKind::ComponentRef:
            // Only the path of the object is written, not which of its components was meant.
            return PathJson(type.referencedObject(address));
        case ValueKind::Binding:
            return BindingJson(*static_cast<const Binding*>(address));
        case ValueKind::List:
        case ValueKind::Array: {
            // Starting from array() makes an empty list [] instead of null.
            json items = json::array();
            // The element access of the reflection is for writing; reading does not change it.
            void* storage = const_cast<void*>(address);
            for (std::size_t i = 0, n = type.size(address); i < n; ++i) {
                items.push_back(ValueToJson(type.at(storage, i), *type.element));
            }
            return items;
        }
        case ValueKind::Record: {
            json fields = json::object();
            void* record = const_cast<void*>(address);
            for (const auto& field : type.record->fields) {
                // ordered_json keeps the order of insertion, so the members follow the order of
                // the fields.
                fields[field.name] = ValueToJson(field.address(record), *field.type);
            }
            return fields;
        }
    }
    return nullptr;
}

}  // namespace Engine
