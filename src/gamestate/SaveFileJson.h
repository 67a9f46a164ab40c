#pragma once
// Save files as JSON and back, for `tarnwick save dump` and `save write`: each record is an object
// of its members by name, in the order the file holds them; list kinds give {"kind", "items"},
// the others {"kind", "record"}. The JSON comes from people and their tools, so every fault in it
// is one Fault with a short reason: values are nested a few levels at most, and any value or
// library reason quoted in a message is cut to a few dozen bytes.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "gamestate/SaveFileKind.h"

namespace TarnwickGame {

class SaveFileJson {
public:
    using Json = nlohmann::ordered_json;

    struct Fault : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Deeper than any save's JSON (the top object, its list, an item, a member) by far.
    static constexpr int MAX_DEPTH = 16;
    // The most of a value, in bytes, that a message quotes.
    static constexpr std::size_t MAX_SHOWN = 40;

    // Throws Engine::Nrbf::FormatError when the bytes are no save file.
    static Json Dump(std::string_view bytes);
    // The save file of that kind the JSON text (comments allowed) describes; throws Fault.
    static std::string Write(SaveFileKind::Kind kind, std::string_view text);

    // At most `limit` bytes of the text, never ending inside a character, with "..." when cut.
    static std::string Cut(std::string_view text, std::size_t limit = MAX_SHOWN);
};

}  // namespace TarnwickGame
