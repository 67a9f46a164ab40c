// tarnwick save dump FILE: any save file as JSON, its kind read from the content.
// tarnwick save write KIND IN.json OUT.dat: that JSON back as a save file of that kind.
// A file that cannot be read gives one line naming the file, the byte offset and what is wrong,
// and exit code 1; the output file is only replaced, atomically, once everything has been read.
#include <fmt/format.h>

#include <array>
#include <fstream>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "app/Commands.h"
#include "engine/DataFolder.h"
#include "engine/Error.h"
#include "engine/nrbf/FormatError.h"
#include "engine/nrbf/GenericList.h"
#include "engine/nrbf/Reader.h"
#include "gamestate/SaveFileKind.h"

namespace Tarnwick {

namespace {

using TarnwickGame::SaveFileKind;
using Json = nlohmann::ordered_json;
namespace Nrbf = Engine::Nrbf;

// A fault in the JSON given to `save write`.
struct JsonFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::optional<std::string> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes.str();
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

Json Dump(std::string_view bytes) {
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

// The values stay views into the JSON, which outlives the write.
void JsonToFields(const Nrbf::FlatClass& shape, const Json& record, const std::string& where,
                  std::span<Nrbf::FieldValue> values) {
    if (!record.is_object()) {
        throw JsonFault(fmt::format("{} is not an object", where));
    }
    const auto shapes = shape.FieldShapes();
    for (auto it = record.begin(); it != record.end(); ++it) {
        bool known = false;
        for (const auto& member : shapes) {
            known = known || member.name == it.key();
        }
        if (!known) {
            throw JsonFault(fmt::format("{} has the member \"{}\", which {} does not have", where,
                                        it.key(), shape.Name()));
        }
    }
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const std::string name(shapes[i].name);
        const auto found = record.find(name);
        if (found == record.end()) {
            throw JsonFault(fmt::format("{} lacks the member \"{}\"", where, name));
        }
        const Json& value = *found;
        switch (shapes[i].type) {
            case Nrbf::FieldType::Int32:
                if (!value.is_number_integer() ||
                    value.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
                    value.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max() ||
                    (value.is_number_unsigned() &&
                     value.get<std::uint64_t>() >
                         static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))) {
                    throw JsonFault(
                        fmt::format("{}.{} must be a whole number that fits in 32 bits, not {}",
                                    where, name, value.dump()));
                }
                values[i].number = value.get<std::int32_t>();
                break;
            case Nrbf::FieldType::Boolean:
                if (!value.is_boolean()) {
                    throw JsonFault(fmt::format("{}.{} must be true or false, not {}", where, name,
                                                value.dump()));
                }
                values[i].flag = value.get<bool>();
                break;
            case Nrbf::FieldType::String:
                if (value.is_string()) {
                    values[i].text = value.get_ref<const std::string&>();
                } else if (!value.is_null()) {
                    throw JsonFault(fmt::format("{}.{} must be a text or null, not {}", where, name,
                                                value.dump()));
                }
                break;
        }
    }
}

std::string Encode(SaveFileKind::Kind kind, const Json& input) {
    if (!input.is_object()) {
        throw JsonFault("the top level is not an object");
    }
    if (const auto declared = input.find("kind"); declared != input.end()) {
        if (!declared->is_string() ||
            declared->get_ref<const std::string&>() != SaveFileKind::Word(kind)) {
            throw JsonFault(fmt::format("it is marked as kind {}, not {}", declared->dump(),
                                        SaveFileKind::Word(kind)));
        }
    }
    const Nrbf::FlatClass& shape = SaveFileKind::Shape(kind);
    const char* holder = SaveFileKind::IsList(kind) ? "items" : "record";
    for (auto it = input.begin(); it != input.end(); ++it) {
        if (it.key() != "kind" && it.key() != holder) {
            throw JsonFault(fmt::format("unexpected member \"{}\" at the top level", it.key()));
        }
    }
    const auto body = input.find(holder);
    if (body == input.end()) {
        throw JsonFault(fmt::format("the member \"{}\" is missing", holder));
    }
    if (!SaveFileKind::IsList(kind)) {
        std::array<Nrbf::FieldValue, Nrbf::FlatClass::MAX_FIELDS> values{};
        const std::span<Nrbf::FieldValue> used(values.data(), shape.FieldCount());
        JsonToFields(shape, *body, "record", used);
        return shape.WriteFile(TarnwickGame::SAVE_LIBRARY_NAME, used);
    }
    if (!body->is_array()) {
        throw JsonFault("items is not an array");
    }
    // Every item is checked before anything is written.
    std::vector<Nrbf::FieldValue> all(body->size() * shape.FieldCount());
    for (std::size_t i = 0; i < body->size(); ++i) {
        JsonToFields(shape, (*body)[i], fmt::format("items[{}]", i),
                     std::span(all).subspan(i * shape.FieldCount(), shape.FieldCount()));
    }
    return Nrbf::GenericList::Write(shape, TarnwickGame::SAVE_LIBRARY_NAME, body->size(),
                                    [&](std::size_t index, std::span<Nrbf::FieldValue> values) {
                                        const auto from = std::span(all).subspan(
                                            index * shape.FieldCount(), shape.FieldCount());
                                        std::copy(from.begin(), from.end(), values.begin());
                                    });
}

int RunDump(const std::string& file) {
    const auto bytes = ReadWhole(file);
    if (!bytes) {
        std::cerr << fmt::format("{}: cannot be read\n", file);
        return 1;
    }
    try {
        std::cout << Dump(*bytes).dump(2) << "\n";
        return 0;
    } catch (const Nrbf::FormatError& error) {
        std::cerr << fmt::format("{}: byte {}: {}\n", file, error.Offset(), error.Reason());
        return 1;
    }
}

int RunWrite(const std::string& word, const std::string& in, const std::string& out) {
    const auto kind = SaveFileKind::FromWord(word);
    const auto text = ReadWhole(in);
    if (!text) {
        std::cerr << fmt::format("{}: cannot be read\n", in);
        return 1;
    }
    std::string bytes;
    try {
        bytes = Encode(*kind, Json::parse(*text, nullptr, true, true));
    } catch (const Json::parse_error& error) {
        std::cerr << fmt::format("{}: byte {}: not valid JSON\n", in, error.byte);
        return 1;
    } catch (const JsonFault& error) {
        std::cerr << fmt::format("{}: {}\n", in, error.what());
        return 1;
    } catch (const Engine::Error& error) {
        std::cerr << fmt::format("{}: {}\n", in, error.what());
        return 1;
    }
    try {
        Engine::DataFolder::WriteAtomically(out, bytes);
    } catch (const Engine::Error& error) {
        std::cerr << fmt::format("tarnwick save: {}\n", error.what());
        return 1;
    }
    return 0;
}

}  // namespace

void AddSaveCommand(CLI::App& app, const AppOptions& options, int& exitCode) {
    (void)options;  // save files are named on the command line, wherever they are
    CLI::App* save = app.add_subcommand("save", "Save files as JSON and back");
    // Checked by hand rather than by the parser, whose message would not name the wrong word.
    save->require_subcommand(0, 1);
    auto unknown = std::make_shared<std::vector<std::string>>();
    save->add_option("WORDS", *unknown)->group("");  // what stands where dump or write should
    save->callback([save, unknown, &exitCode] {
        if (!save->get_subcommands().empty()) {
            return;
        }
        std::cerr << "tarnwick save: "
                  << (unknown->empty() ? std::string("a subcommand is needed")
                                       : "there is no subcommand \"" + unknown->front() + "\"")
                  << "; use save dump FILE or save write KIND IN.json OUT.dat (save --help)\n";
        exitCode = 2;
    });

    struct Arguments {
        std::string file;
        std::string kind;
        std::string in;
        std::string out;
    };
    auto arguments = std::make_shared<Arguments>();

    CLI::App* dump = save->add_subcommand("dump", "Print a save file of any kind as JSON");
    dump->add_option("FILE", arguments->file, "The save file")->required();
    dump->callback([arguments, &exitCode] { exitCode = RunDump(arguments->file); });

    std::vector<std::string> words;
    for (auto kind : SaveFileKind::ALL) {
        words.emplace_back(SaveFileKind::Word(kind));
    }
    CLI::App* write =
        save->add_subcommand("write", "Write JSON from save dump back as a save file");
    write->add_option("KIND", arguments->kind, "The kind of file")
        ->required()
        ->check(CLI::IsMember(words));
    write->add_option("IN", arguments->in, "The JSON file")->required();
    write->add_option("OUT", arguments->out, "The save file to write")->required();
    write->callback([arguments, &exitCode] {
        exitCode = RunWrite(arguments->kind, arguments->in, arguments->out);
    });
}

}  // namespace Tarnwick
