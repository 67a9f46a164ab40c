/*
 * Keeps the values in a map that the constructor fills from the JSON file. A setter compares
 * first, and only a real change reaches Changed, which takes a new revision and either saves at
 * once or schedules one Commit. The flag unwritten_ ties these together: Changed sets it when
 * writing is put off, Save clears it, and Commit, also called by the destructor, writes only while
 * it is set. The folder and the log are held by reference and must outlive the object.
 */
#include "engine/Prefs.h"

#include <fmt/format.h>

#include <atomic>

#include <nlohmann/json.hpp>

#include "engine/DataFolder.h"
#include "engine/Error.h"
#include "engine/Log.h"

namespace Engine {

namespace {

// Shared by every Prefs of the process (the simulator runs games on several threads).
std::uint64_t NextRevision() {
    static std::atomic<std::uint64_t> last{0};
    // The first number given is 1, so the 0 a Prefs is declared with never equals a real revision.
    return ++last;
}

}  // namespace

Prefs::Prefs(const DataFolder& folder, Log& log, std::string fileName)
    : folder_(folder), log_(log), fileName_(std::move(fileName)) {
    Load();
    revision_ = NextRevision();
}

Prefs::~Prefs() {
    Commit();
}

void Prefs::Changed() {
    revision_ = NextRevision();
    if (!later_) {
        Save();
        return;
    }
    // Of three changes in one frame, the first schedules the write and the other two find the flag
    // set. It is set before the call, so that a later_ which runs its argument at once still finds
    // something to commit. The call captures this and must not run after the object is gone.
    if (!unwritten_) {
        unwritten_ = true;
        later_([this] { Commit(); });
    }
}

bool Prefs::Commit() {
    // Having nothing to write counts as success.
    return !unwritten_ || Save();
}

// The problem with the text, or "" when every entry was taken.
std::string Prefs::Parse(const std::string& text) {
    std::string problem;
    try {
        auto doc = nlohmann::json::parse(text);
        if (!doc.is_object()) {
            problem = "the top level is not an object";
        } else {
            for (auto& [key, value] : doc.items()) {
                if (value.is_number_integer()) {
                    auto n = value.get<long long>();
                    // Read as a long long first, so that 2147483648 is refused here instead of
                    // being cut down to an int.
                    if (n < INT32_MIN || n > INT32_MAX) {
                        problem = fmt::format("the value of \"{}\" is out of range", key);
                        break;
                    }
                    values_[key] = static_cast<int>(n);
                } else if (value.is_string()) {
                    values_[key] = value.get<std::string>();
                } else {
                    problem =
                        fmt::format("the value of \"{}\" is neither an int nor a string", key);
                    break;
                }
            }
        }
    } catch (const nlohmann::json::exception& e) {
        problem = e.what();
    }
    return problem;
}

void Prefs::Load() {
    auto text = folder_.Read(fileName_);
    // No file at all is an ordinary first start, so it passes without a warning.
    if (!text && !folder_.Exists(fileName_)) {
        return;
    }
    // An unreadable file is put aside too: left where it is, the next change would replace it.
    const std::string problem = text ? Parse(*text) : std::string("it cannot be read");
    if (problem.empty()) {
        return;
    }
    // Parse stores entries as it goes, so those before the bad one are already in the map.
    values_.clear();
    const std::string aside = fileName_ + ".bad";
    try {
        folder_.Move(fileName_, aside);
    } catch (const Error& e) {
        log_.Warning(fmt::format(
            "the preferences file {} is damaged ({}) and could not be kept aside ({}); the game "
            "starts with empty preferences",
            fileName_, problem, e.what()));
        return;
    }
    log_.Warning(fmt::format(
        "the preferences file {} is damaged ({}); it was kept as {} and the game starts "
        "with empty preferences",
        fileName_, problem, aside));
}

bool Prefs::Save() {
    // Cleared before the write, so Commit does not retry a failed save; the next save writes the
    // whole map again.
    unwritten_ = false;
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (std::holds_alternative<int>(value)) {
            doc[key] = std::get<int>(value);
        } else {
            doc[key] = std::get<std::string>(value);
        }
    }
    try {
        // Text that is not UTF-8 is stored with replacement characters rather than lost.
        folder_.Write(fileName_,
                      doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
        return true;
    } catch (const Error& e) {
        log_.Error(fmt::format("the preferences were not saved: {}", e.what()));
        return false;
    }
}

int Prefs::GetInt(std::string_view key, int defaultValue) const {
    auto found = values_.find(key);
    // Types are not converted: a key that holds a string gives the default here.
    if (found == values_.end() || !std::holds_alternative<int>(found->second)) {
        return defaultValue;
    }
    return std::get<int>(found->second);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end() || !std::holds_alternative<std::string>(found->second)) {
        return std::string(defaultValue);
    }
    return std::get<std::string>(found->second);
}

// An unchanged value is not written again: a write waits for the disk.
void Prefs::SetInt(std::string_view key, int value) {
    auto found = values_.find(key);
    // Comparing variants compares the held type too, so the int 5 over the string "5" is a change.
    if (found != values_.end() && found->second == std::variant<int, std::string>(value)) {
        return;
    }
    values_[std::string(key)] = value;
    Changed();
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    auto found = values_.find(key);
    if (found != values_.end() && std::holds_alternative<std::string>(found->second) &&
        std::get<std::string>(found->second) == value) {
        return;
    }
    values_[std::string(key)] = std::string(value);
    Changed();
}

bool Prefs::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Prefs::DeleteKey(std::string_view key) {
    auto found = values_.find(key);
    if (found != values_.end()) {
        values_.erase(found);
        Changed();
    }
}

void Prefs::DeleteAll() {
    const bool wasEmpty = values_.empty();
    values_.clear();
    // With an empty map but a file on disk, a save is still needed to replace the file's contents
    // with an empty object.
    if (!wasEmpty || folder_.Exists(fileName_)) {
        Changed();
    }
}

}  // namespace Engine
