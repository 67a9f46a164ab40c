#include "gamestate/SaveFileJson.h"

#include <fmt/format.h>

#include <array>
#include <limits>
#include <vector>

#include "engine/Error.h"
#include "engine/nrbf/GenericList.h"
#include "engine/nrbf/Reader.h"

namespace TarnwickGame {

namespace {

using Json = SaveFileJson::Json;
using Fault = SaveFileJson::Fault;
namespace Nrbf = Engine::Nrbf;

// The most of a reason given by the JSON library that a message quotes: it can hold a whole
// number token of the input.
constexpr std::size_t MAX_LIBRARY_REASON = 64;

// A text as a message shows it: quoted and escaped as in JSON, so that it stays on one line, and
// cut. A long text is cut before it is written out, so that a huge one costs no second copy.
std::string ShownText(std::string_view text) {
    constexpr std::size_t enough = 2 * SaveFileJson::MAX_SHOWN;
    // A cut inside a character gets a replacement character, beyond what is shown.
    return SaveFileJson::Cut(Json(std::string(text.substr(0, enough)))
                                 .dump(-1, ' ', false, Json::error_handler_t::replace));
}

// A value as a message shows it: its JSON form, cut.
std::string Shown(const Json& value) {
    if (value.is_string()) {
        return ShownText(value.get_ref<const std::string&>());
    }
    return SaveFileJson::Cut(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

Json FieldsToJson(const Nrbf::FlatClass& shape, const Nrbf::FlatClass::Fields& fields) {
    Json record = Json::object();
    const auto shapes = shape.FieldShapes();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const std::string name(shapes[i].name);
        switch (shapes[i].type) {
            case Nrbf::FieldType::Int32:
                record[name] = fields.Int(i);
                break;
            case Nrbf::FieldType::Boolean:
                record[name] = fields.Flag(i);
                break;
            case Nrbf::FieldType::String: {
                const auto text = fields.Text(i);
                record[name] = text ? Json(*text) : Json(nullptr);
                break;
            }
        }
    }
    return record;
}

bool FitsInt32(const Json& value) {
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    }
    return value.is_number_integer() &&
           value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
           value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
}

// The values stay views into the JSON, which outlives the write.
void JsonToFields(const Nrbf::FlatClass& shape, const Json& record, const std::string& where,
                  std::span<Nrbf::FieldValue> values) {
    if (!record.is_object()) {
        throw Fault(fmt::format("{} is not an object", where));
    }
    const auto shapes = shape.FieldShapes();
    for (auto it = record.begin(); it != record.end(); ++it) {
        bool known = false;
        for (const auto& member : shapes) {
            known = known || member.name == it.key();
        }
        if (!known) {
            throw Fault(fmt::format("{} has the member {}, which {} does not have", where,
                                    ShownText(it.key()), shape.Name()));
        }
    }
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const std::string name(shapes[i].name);
        const auto found = record.find(name);
        if (found == record.end()) {
            throw Fault(fmt::format("{} lacks the member \"{}\"", where, name));
        }
        const Json& value = *found;
        switch (shapes[i].type) {
            case Nrbf::FieldType::Int32:
                if (!FitsInt32(value)) {
                    throw Fault(
                        fmt::format("{}.{} must be a whole number that fits in 32 bits, not {}",
                                    where, name, Shown(value)));
                }
                values[i].number = value.get<std::int32_t>();
                break;
            case Nrbf::FieldType::Boolean:
                if (!value.is_boolean()) {
                    throw Fault(fmt::format("{}.{} must be true or false, not {}", where, name,
                                            Shown(value)));
                }
                values[i].flag = value.get<bool>();
                break;
            case Nrbf::FieldType::String:
                if (value.is_string()) {
                    values[i].text = value.get_ref<const std::string&>();
                } else if (!value.is_null()) {
                    throw Fault(fmt::format("{}.{} must be a text or null, not {}", where, name,
                                            Shown(value)));
                }
                break;
        }
    }
}

std::string Encode(SaveFileKind::Kind kind, const Json& input) {
    if (!input.is_object()) {
        throw Fault("the top level is not an object");
    }
    if (const auto declared = input.find("kind"); declared != input.end()) {
        if (!declared->is_string() ||
            declared->get_ref<const std::string&>() != SaveFileKind::Word(kind)) {
            throw Fault(fmt::format("it is marked as kind {}, not {}", Shown(*declared),
                                    SaveFileKind::Word(kind)));
        }
    }
    const Nrbf::FlatClass& shape = SaveFileKind::Shape(kind);
    const char* holder = SaveFileKind::IsList(kind) ? "items" : "record";
    for (auto it = input.begin(); it != input.end(); ++it) {
        if (it.key() != "kind" && it.key() != holder) {
            throw Fault(fmt::format("unexpected member {} at the top level", ShownText(it.key())));
        }
    }
    const auto body = input.find(holder);
    if (body == input.end()) {
        throw Fault(fmt::format("the member \"{}\" is missing", holder));
    }
    if (!SaveFileKind::IsList(kind)) {
        std::array<Nrbf::FieldValue, Nrbf::FlatClass::MAX_FIELDS> values{};
        const std::span<Nrbf::FieldValue> used(values.data(), shape.FieldCount());
        JsonToFields(shape, *body, "record", used);
        return shape.WriteFile(SAVE_LIBRARY_NAME, used);
    }
    if (!body->is_array()) {
        throw Fault("items is not an array");
    }
    // Every item is checked before anything is written.
    std::vector<Nrbf::FieldValue> all(body->size() * shape.FieldCount());
    for (std::size_t i = 0; i < body->size(); ++i) {
        JsonToFields(shape, (*body)[i], fmt::format("items[{}]", i),
                     std::span(all).subspan(i * shape.FieldCount(), shape.FieldCount()));
    }
    return Nrbf::GenericList::Write(shape, SAVE_LIBRARY_NAME, body->size(),
                                    [&](std::size_t index, std::span<Nrbf::FieldValue> values) {
                                        const auto from = std::span(all).subspan(
                                            index * shape.FieldCount(), shape.FieldCount());
                                        std::copy(from.begin(), from.end(), values.begin());
                                    });
}

// Parses the text, refusing it as soon as a value opens deeper than MAX_DEPTH: deeper JSON is
// nothing a save holds, and everything that walks a value (writing it out, comparing it) recurses.
Json Parse(std::string_view text) {
    const Json::parser_callback_t limitDepth = [](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start ||
             event == Json::parse_event_t::array_start) &&
            depth >= SaveFileJson::MAX_DEPTH) {
            throw Fault(
                fmt::format("values are nested more than {} deep", SaveFileJson::MAX_DEPTH));
        }
        return true;
    };
    try {
        return Json::parse(text, limitDepth, true, true);
    } catch (const Json::parse_error& error) {
        throw Fault(fmt::format("byte {}: not valid JSON", error.byte));
    } catch (const Json::exception& error) {
        // Numbers out of range and the like; the reason follows the library's "[json.exception...]
        // ".
        std::string_view reason = error.what();
        if (const auto end = reason.find("] "); end != std::string_view::npos) {
            reason.remove_prefix(end + 2);
        }
        throw Fault("not valid JSON: " + SaveFileJson::Cut(reason, MAX_LIBRARY_REASON));
    }
}

}  // namespace

std::string SaveFileJson::Cut(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) {
        return std::string(text);
    }
    std::size_t end = limit;
    // Back to the first byte of the character the cut falls in, unless the cut is between two.
    const auto continuation = [&](std::size_t at) {
        return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
    };
    while (end > 0 && continuation(end)) {
        --end;
    }
    return std::string(text.substr(0, end)) + "...";
}

Json SaveFileJson::Dump(std::string_view bytes) {
    const Nrbf::Document document = Nrbf::Reader::Read(bytes);
    const SaveFileKind::Kind kind = SaveFileKind::Detect(document);
    const Nrbf::FlatClass& shape = SaveFileKind::Shape(kind);
    Json out;
    out["kind"] = SaveFileKind::Word(kind);
    if (SaveFileKind::IsList(kind)) {
        Json items = Json::array();
        for (const auto& fields : Nrbf::GenericList::Items(document, shape)) {
            items.push_back(FieldsToJson(shape, fields));
        }
        out["items"] = std::move(items);
    } else {
        out["record"] = FieldsToJson(shape, shape.ReadRoot(document));
    }
    return out;
}

std::string SaveFileJson::Write(SaveFileKind::Kind kind, std::string_view text) {
    const Json input = Parse(text);
    try {
        return Encode(kind, input);
    } catch (const Fault&) {
        throw;
    } catch (const std::exception& error) {
        // The record writers' own checks (a text too long for the format and the like).
        throw Fault(Cut(error.what(), MAX_LIBRARY_REASON));
    }
}

}  // namespace TarnwickGame
