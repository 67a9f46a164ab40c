/*
 * Checks scene values against the reflected types of their fields and writes them there. Apply
 * picks the case by kind; lists and records call Apply again for their parts, with the key grown
 * at each level so that an error names the exact spot. References and bindings are not written but
 * queued with the resolver by raw address, so the component and its lists must not move or be
 * resized until the resolver has run. A value that does not fit goes to the report instead of
 * being thrown, and the work goes on with the next one.
 */
#include "engine/ValueApplier.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ReferenceResolver.h"
#include "engine/SceneReader.h"
#include "engine/TypeInfo.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Only 7 or 9 characters pass, so text[0] exists and the digits come in pairs. With "#FF8000", FF
// is 15 * 16 + 15 = 255 and gives 1, 80 is 128 and gives about 0.502, 00 gives 0, and alpha stays
// 1. out is written only on success.
bool ParseHexColour(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return false;
    }
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int high = HexDigit(text[i]);
        int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = Color{channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// Three items leave alpha at 1. One item out of range refuses the whole colour and leaves out
// untouched.
bool ParseChannels(const SceneValue& value, Color& out) {
    if (!value.IsArray() || (value.items.size() != 3 && value.items.size() != 4)) {
        return false;
    }
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < value.items.size(); ++i) {
        const auto& c = value.items[i];
        if (!c.IsNumber() || c.numberValue < 0 || c.numberValue > 1) {
            return false;
        }
        channels[i] = static_cast<float>(c.numberValue);
    }
    out = Color{channels[0], channels[1], channels[2], channels[3]};
    return true;
}

}  // namespace

// Both references are kept, so the report and the resolver must outlive the applier.
ValueApplier::ValueApplier(LoadReport& report, ReferenceResolver& resolver, fs::path contentDir)
    : report_(report), resolver_(resolver), contentDir_(std::move(contentDir)) {}

void ValueApplier::Apply(void* address, const ValueType& type, const SceneValue& value,
                         const ValueSite& site) {
    switch (type.kind) {
        case ValueKind::Int:
            ApplyInt(address, type, value, site);
            return;
        case ValueKind::Float:
            if (!value.IsNumber()) {
                report_.Error(site, WrongKind("a number", value));
            } else if (!std::isfinite(static_cast<float>(value.numberValue))) {
                // 1e39 is a fine double but past the largest float, about 3.4e38; the cast gives
                // infinity, which is refused here.
                report_.Error(site, "the number is too large");
            } else {
                *static_cast<float*>(address) = static_cast<float>(value.numberValue);
            }
            return;
        case ValueKind::Bool:
            if (value.kind != SceneValue::Kind::Bool) {
                report_.Error(site, WrongKind("true or false", value));
            } else {
                *static_cast<bool*>(address) = value.boolValue;
            }
            return;
        case ValueKind::Text:
            if (!value.IsText()) {
                report_.Error(site, WrongKind("a text", value));
            } else {
                *static_cast<std::string*>(address) = value.text;
            }
            return;
        case ValueKind::Colour:
            ApplyColour(address, value, site);
            return;
        case ValueKind::Sprite:
            // The path is kept as the scene wrote it, not in the resolved form that CheckAsset
            // tests. An empty text passes and clears the path.
            if (CheckAsset(value, site)) {
                static_cast<SpriteRef*>(address)->path = value.text;
            }
            return;
        case ValueKind::Sound:
            if (CheckAsset(value, site)) {
                static_cast<SoundRef*>(address)->path = value.text;
            }
            return;
        case ValueKind::ObjectRef:
        case ValueKind::ComponentRef:
            // Null writes nothing, so a reference set by default stays as it was.
            if (value.IsNull()) {
                return;
            }
            if (!value.IsText()) {
                report_.Error(site, WrongKind("an object path", value));
                return;
            }
            resolver_.Add(address, type, site);
            return;
        case ValueKind::Binding:
            // Only the outer shape is tested here; the members of the call are not read.
            if (!value.IsObject()) {
                report_.Error(site, WrongKind("a call { \"target\": ..., \"call\": ... }", value));
                return;
            }
            resolver_.Add(address, type, site);
            return;
        case ValueKind::List:
        case ValueKind::Array:
            ApplyList(address, type, value, site);
            return;
        case ValueKind::Record:
            ApplyRecord(address, *type.record, value, site);
            return;
    }
}

void ValueApplier::ApplyInt(void* address, const ValueType& type, const SceneValue& value,
                            const ValueSite& site) {
    if (type.isEnum && value.IsText()) {
        const auto& names = type.enumNames;
        // The position of the name is the number stored: with the names idle, walk and run, the
        // text "run" gives 2. So enumNames must follow enumerators that count from 0 without gaps.
        const auto found = std::find(names.begin(), names.end(), value.text);
        if (found == names.end()) {
            report_.Error(site, fmt::format("unknown name \"{}\": the names are {}", value.text,
                                            fmt::join(names, ", ")));
        } else {
            *static_cast<int*>(address) = static_cast<int>(found - names.begin());
        }
        return;
    }
    if (value.kind != SceneValue::Kind::Integer) {
        report_.Error(
            site, WrongKind(type.isEnum ? "a name or a whole number" : "a whole number", value));
    } else if (value.integerValue < INT_MIN || value.integerValue > INT_MAX) {
        // Numbers too far below zero end here as well: -3000000000 is under INT_MIN, which is
        // -2147483648.
        report_.Error(site, fmt::format("the number {} is too large", value.integerValue));
    } else {
        *static_cast<int*>(address) = static_cast<int>(value.integerValue);
    }
}

void ValueApplier::ApplyColour(void* address, const SceneValue& value, const ValueSite& site) {
    Color colour;
    const bool ok =
        value.IsText() ? ParseHexColour(value.text, colour) : ParseChannels(value, colour);
    if (!ok) {
        report_.Error(site,
                      "wrong kind of value: expected a colour \"#RRGGBB\", \"#RRGGBBAA\" "
                      "or [r, g, b, a] from 0 to 1");
    } else {
        *static_cast<Color*>(address) = colour;
    }
}

void ValueApplier::ApplyList(void* address, const ValueType& type, const SceneValue& value,
                             const ValueSite& site) {
    if (!value.IsArray()) {
        report_.Error(site, WrongKind("a list", value));
        return;
    }
    const bool fixed = type.kind == ValueKind::Array;
    // Fewer values than slots are fine, and the slots left over keep what they had; one too many
    // refuses the whole array.
    if (fixed && value.items.size() > type.fixedSize) {
        report_.Error(site, fmt::format("too many values: {} slots, {} given", type.fixedSize,
                                        value.items.size()));
        return;
    }
    if (!fixed) {
        // Done once before the loop, as type.at needs the elements to be there and references
        // queued from them are held by address.
        type.resize(address, value.items.size());
    }
    for (std::size_t i = 0; i < value.items.size(); ++i) {
        // An empty slot of a fixed array keeps its default.
        if (fixed && value.items[i].IsNull()) {
            continue;
        }
        // The key gains the index, so an error in item 2 of points is reported at points[2].
        Apply(
            type.at(address, i), *type.element, value.items[i],
            ValueSite{&value.items[i], site.path, fmt::format("{}[{}]", site.key, i), site.owner});
    }
}

void ValueApplier::ApplyRecord(void* address, const TypeInfoBase& record, const SceneValue& value,
                               const ValueSite& site) {
    if (!value.IsObject()) {
        report_.Error(site, WrongKind("an object of fields", value));
        return;
    }
    // Only the members given are visited, so a field that the scene leaves out keeps its value.
    for (const auto& [key, member] : value.members) {
        const FieldInfo* field = record.FindField(key);
        std::string memberKey;
        memberKey.reserve(site.key.size() + 1 + key.size());
        // The field speed in a record at stats gets the key stats.speed.
        memberKey.append(site.key).append(1, '.').append(key);
        if (!field) {
            // An unknown name skips only this member; the rest of the record is still applied.
            report_.Error(member, site.path, memberKey,
                          fmt::format("unknown field \"{}\" of the record", key));
            continue;
        }
        Apply(field->address(address), *field->type, member,
              ValueSite{&member, site.path, std::move(memberKey), site.owner});
    }
}

bool ValueApplier::CheckAsset(const SceneValue& value, const ValueSite& site) {
    if (!value.IsText()) {
        report_.Error(site, WrongKind("a file path under the content folder", value));
        return false;
    }
    if (value.text.empty()) {
        return true;
    }
    const std::string file = SceneReader::ResolveRelative("", value.text);
    if (file.empty()) {
        report_.Error(
            site, fmt::format("bad asset path \"{}\": a path inside the content folder is needed",
                              value.text));
        return false;
    }
    // With an error code, a failed look at the disk gives false instead of throwing, so it is
    // reported as not found, and so is a folder.
    std::error_code ec;
    if (!fs::is_regular_file(contentDir_ / file, ec)) {
        report_.Error(site, fmt::format("asset not found: \"{}\"", file));
        return false;
    }
    return true;
}

}  // namespace Engine
