/*
 * Keeps a JSON note of a font file together with a stamp of its length and modification time, and
 * hands the font back only while a newly taken stamp equals the noted one. Both directions take
 * the stamp through the same helper, so the values compare like for like. The font's contents are
 * never opened here, so a matching note doesn't prove that the font loads.
 */
#include "backends/sdl/RememberedFont.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <filesystem>
#include <system_error>

#include "engine/DataFolder.h"

namespace Engine {

namespace {

namespace fs = std::filesystem;

// What tells a font file from another one at the same path.
struct Stamp {
    std::uintmax_t length = 0;
    long long modified = 0;
};

// Uses the error_code overloads, so a missing or unreadable file gives nullopt instead of an
// exception.
std::optional<Stamp> StampOf(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    Stamp stamp;
    stamp.length = fs::file_size(path, ec);
    if (ec) {
        return std::nullopt;
    }
    const auto modified = fs::last_write_time(path, ec);
    if (ec) {
        return std::nullopt;
    }
    stamp.modified = static_cast<long long>(modified.time_since_epoch().count());
    return stamp;
}

}  // namespace

std::optional<FontChoice> RememberedFont::Recall(const DataFolder& folder, std::string& reason) {
    reason.clear();
    const std::optional<std::string> bytes = folder.Read(FILE_NAME);
    if (!bytes) {
        return std::nullopt;
    }
    // With exceptions off, malformed text gives a discarded value, which is not an object, so
    // every field check below fails.
    const nlohmann::json note = nlohmann::json::parse(*bytes, nullptr, false);
    const auto field = [&](const char* key, nlohmann::json::value_t kind) {
        const auto found = note.is_object() ? note.find(key) : note.end();
        return note.is_object() && found != note.end() && found->type() == kind;
    };
    using Kind = nlohmann::json::value_t;
    // The parser types 5 as unsigned and -5 as signed integer, so a negative faceIndex is refused,
    // while a time before the clock's epoch is accepted.
    if (!field("path", Kind::string) || !field("faceIndex", Kind::number_unsigned) ||
        !field("length", Kind::number_unsigned) ||
        !(field("modified", Kind::number_integer) || field("modified", Kind::number_unsigned))) {
        reason =
            std::string(FILE_NAME) + " is damaged (it needs path, faceIndex, length and modified)";
        return std::nullopt;
    }
    // Checked at full width before narrowing to int: 2147483648 would not fit a 32-bit one.
    if (note["faceIndex"].get<std::uintmax_t>() > static_cast<std::uintmax_t>(INT_MAX)) {
        reason = std::string(FILE_NAME) + " is damaged (faceIndex out of range)";
        return std::nullopt;
    }
    FontChoice choice{note["path"].get<std::string>(), note["faceIndex"].get<int>()};
    const std::optional<Stamp> now = StampOf(choice.path);
    if (!now) {
        reason = "the font " + choice.path + " is gone";
        return std::nullopt;
    }
    if (now->length != note["length"].get<std::uintmax_t>() ||
        now->modified != note["modified"].get<long long>()) {
        reason = "the font " + choice.path + " has changed";
        return std::nullopt;
    }
    return choice;
}

bool RememberedFont::Remember(const DataFolder& folder, const FontChoice& choice,
                              std::string& error) {
    const std::optional<Stamp> stamp = StampOf(choice.path);
    if (!stamp) {
        error = "the font " + choice.path + " cannot be read";
        return false;
    }
    const nlohmann::json note = {{"path", choice.path},
                                 {"faceIndex", choice.faceIndex},
                                 {"length", stamp->length},
                                 {"modified", stamp->modified}};
    // dump belongs inside the try too: it throws when the path is not valid UTF-8.
    try {
        folder.Write(FILE_NAME, note.dump(1) + "\n");
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace Engine
