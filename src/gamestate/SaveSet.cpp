/*
 * Writes a slot's files as one set, so that a save cut short can be recognised and then finished
 * or dropped. Stage puts files into the staging folder and notes their length and checksum; Commit
 * writes the manifest, which is the point where the set takes effect, and then renames the files
 * into place. Check compares the manifest with the files in both folders and reports a state.
 * Recover makes the same comparison, but moves the files still waiting and clears out what no
 * manifest asks for. Adopt updates one entry when a game file changes outside a set.
 */
#include "gamestate/SaveSet.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <type_traits>

#include "engine/DataFolder.h"
#include "engine/Error.h"
#include "gamestate/PlayerProfile.h"
#include "gamestate/SaveBackups.h"
#include "gamestate/SaveDataInitializer.h"

namespace fs = std::filesystem;

namespace TarnwickGame {

namespace {

constexpr int MAX_MANIFEST_DEPTH = 8;

// Staging lies below the data folder itself, so putting a file in place is a rename and not a
// copy.
Engine::DataFolder StagingOf(const Engine::DataFolder& folder) {
    return Engine::DataFolder(folder.Root() / SaveSet::STAGING_FOLDER, folder.FolderKind());
}

// With the error code given, a path that cannot be examined counts as no staging folder instead of
// throwing.
bool StagingExists(const Engine::DataFolder& folder) {
    std::error_code ec;
    return fs::is_directory(folder.Root() / SaveSet::STAGING_FOLDER, ec);
}

// The underscore is part of the test: slot 1 owns names beginning p1_, but not one beginning p10_.
bool SlotOwns(int slot, std::string_view name) {
    return name.starts_with("p" + std::to_string(slot) + "_");
}

// The length is compared first, so a file of another size is ruled out without being read. A file
// that cannot be read counts as not matching, which lets Check and Recover go on to the staged
// copy.
bool Matches(const Engine::DataFolder& folder, const SaveSet::Entry& entry) {
    const auto length = folder.Length(entry.name);
    if (!length || *length != entry.length) {
        return false;
    }
    try {
        const auto bytes = folder.Read(entry.name, entry.length);
        return bytes && SaveSet::Checksum(*bytes) == entry.checksum;
    } catch (const Engine::Error&) {
        return false;
    }
}

}  // namespace

// An absent file is written without length or checksum, and a present one without the "absent"
// key; Decode relies on both. The ordered JSON type keeps the members in the order they are set
// here.
std::string SaveSet::Manifest::Encode() const {
    nlohmann::ordered_json files = nlohmann::ordered_json::array();
    for (const Entry& entry : this->files) {
        nlohmann::ordered_json file;
        file["name"] = entry.name;
        if (entry.absent) {
            file["absent"] = true;
        } else {
            file["length"] = entry.length;
            file["checksum"] = entry.checksum;
        }
        files.push_back(std::move(file));
    }
    nlohmann::ordered_json root;
    root["moment"] = moment;
    root["savedAt"] = savedAt;
    root["files"] = std::move(files);
    return root.dump(1) + "\n";
}

namespace {

// A number the manifest holds as a whole number: a fraction, or a number past what the field can
// hold, is a damaged manifest rather than a conversion.
template <class T>
T WholeNumberAt(const nlohmann::json& object, const char* key) {
    const nlohmann::json& value = object.at(key);
    // The parser holds numbers of zero and above as unsigned and negative ones as signed, and
    // is_number_integer accepts both. For a signed 64-bit field, 9223372036854775808 is therefore
    // held as unsigned, lies one past the maximum and is refused; for an unsigned field, -5 is
    // refused, and 5.0 is a fraction type for either.
    const bool fits = std::is_unsigned_v<T>
                          ? value.is_number_unsigned()
                          : value.is_number_integer() &&
                                (!value.is_number_unsigned() ||
                                 value.get<std::uint64_t>() <=
                                     static_cast<std::uint64_t>(std::numeric_limits<T>::max()));
    if (!fits) {
        throw Engine::Error(std::string("not a manifest of a save: \"") + key +
                            "\" is not a whole number it can hold");
    }
    return value.get<T>();
}

}  // namespace

// Callers see one kind of failure: library exceptions for bad syntax, missing keys or wrong types
// are turned into Engine::Error at the end, while the errors thrown here directly pass that
// handler unchanged.
SaveSet::Manifest SaveSet::Manifest::Decode(std::string_view text) {
    try {
        // A manifest is three levels deep; a file nested deeper is not one, and is not parsed on.
        const nlohmann::json::parser_callback_t shallow =
            [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
                if (depth > MAX_MANIFEST_DEPTH) {
                    throw Engine::Error("not a manifest of a save: nested too deep");
                }
                return true;
            };
        const nlohmann::json root = nlohmann::json::parse(text, shallow);
        Manifest manifest;
        manifest.moment = WholeNumberAt<std::int64_t>(root, "moment");
        manifest.savedAt = WholeNumberAt<std::int64_t>(root, "savedAt");
        for (const auto& file : root.at("files")) {
            Entry entry;
            entry.name = file.at("name").get<std::string>();
            // Recover joins these names to the data folder and renames or removes what it finds
            // there, so a name with a path in it must not get past this point.
            if (!Engine::DataFolder::IsPlainName(entry.name)) {
                throw Engine::Error("a file of the set is not a plain name");
            }
            entry.absent = file.value("absent", false);
            if (!entry.absent) {
                entry.length = WholeNumberAt<std::uint64_t>(file, "length");
                entry.checksum = file.at("checksum").get<std::string>();
            }
            manifest.files.push_back(std::move(entry));
        }
        return manifest;
    } catch (const nlohmann::json::exception& error) {
        throw Engine::Error(std::string("not a manifest of a save: ") + error.what());
    }
}

// The pointer leads into the files vector, so it holds only while the manifest lives and that
// vector is unchanged. Of entries with the same name, the first is returned.
const SaveSet::Entry* SaveSet::Manifest::Find(std::string_view name) const {
    for (const Entry& entry : files) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

std::string SaveSet::ManifestName(int slot) {
    return "p" + std::to_string(slot) + "_saveset.json";
}

// The order is part of the contract: SaveRestore ties positions 0, 1 and 2 to kinds of file, and
// reads the days survived from position 0.
std::vector<std::string> SaveSet::GameFileNames(int slot) {
    return {PlayerProfile::SaveFileName(slot, SaveDataInitializer::FILENAME_GAME_STATE),
            PlayerProfile::SaveFileName(slot, SaveDataInitializer::FILENAME_GAME_MULTIPLEREMAINING),
            PlayerProfile::SaveFileName(slot, SaveDataInitializer::FILENAME_GAME_NEXTLOCATION)};
}

std::string SaveSet::Checksum(std::string_view bytes) {
    // FNV-1a: enough to tell two saves apart, not a defence against someone forging one.
    std::uint64_t hash = 14695981039346656037ull;
    // Taking the bytes as unsigned keeps values above 127 from being sign-extended into the upper
    // bits, which would change the result between platforms. Empty input leaves the start value,
    // cbf29ce484222325 in hex. The text is compared with that in manifests already written, so
    // neither the steps nor the 16-digit form can change without making old saves look mixed.
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return fmt::format("{:016x}", hash);
}

const char* SaveSet::StateName(State state) {
    switch (state) {
        case State::NoSave:
            return "no saved game";
        case State::Legacy:
            return "whole (written before save sets)";
        case State::Whole:
            return "whole";
        case State::Unfinished:
            return "unfinished (finished at the next start)";
        case State::Mixed:
            return "mixed";
        case State::Damaged:
            return "damaged";
    }
    return "?";
}

SaveSet::SaveSet(const Engine::DataFolder& folder, int slot) : folder_(folder), slot_(slot) {}

// The entry is added after the write, so a write that throws leaves no entry for a file that is
// not there. Stage a name once per set: Commit renames once per entry, and a second entry would
// find its staged file already moved.
void SaveSet::Stage(const std::string& name, std::string_view bytes) {
    StagingOf(folder_).Write(name, bytes);
    entries_.push_back({name, false, bytes.size(), Checksum(bytes)});
}

// Nothing is written now; the entry makes Commit remove the slot's old file of that name, which
// would otherwise stay beside the new save.
void SaveSet::StageAbsent(const std::string& name) {
    entries_.push_back({name, true, 0, {}});
}

bool SaveSet::IsStaged(std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [name](const Entry& entry) { return entry.name == name; });
}

// The new moment lies above both the newest backup's and the current manifest's: with 7 and 9 it
// becomes 10. All files must be staged before the call, as the manifest lists exactly the entries
// gathered so far.
SaveSet::Manifest SaveSet::Commit(std::int64_t savedAt) {
    Manifest manifest;
    std::int64_t last = SaveBackups::NewestMoment(folder_, slot_);
    try {
        if (auto old = ReadManifest(folder_, slot_)) {
            last = std::max(last, old->moment);
        }
    } catch (const Engine::Error&) {
        // A damaged manifest is replaced; the backups still count the moments.
    }
    manifest.moment = last + 1;
    manifest.savedAt = savedAt;
    manifest.files = entries_;
    // The order matters. If the program stops before this write, the old manifest still describes
    // the files in place, and Recover drops the staged ones; if it stops after, the new manifest
    // matches the staged files, and Recover moves them. Renaming first would leave new files under
    // an old manifest.
    folder_.Write(ManifestName(slot_), manifest.Encode());
    // From here on the set has taken effect: what follows only puts its files where readers look.
    const fs::path staging = folder_.Root() / STAGING_FOLDER;
    for (const Entry& entry : entries_) {
        std::error_code ec;
        if (entry.absent) {
            // Removing a file that is not there sets no error, so an absent entry needs no check
            // beforehand.
            fs::remove(folder_.PathOf(entry.name), ec);
        } else {
            fs::rename(staging / entry.name, folder_.PathOf(entry.name), ec);
        }
        // The manifest is already written here, so the files not yet moved stay in staging, where
        // Recover can pick them up.
        if (ec) {
            throw Engine::Error(
                fmt::format("cannot write {} (put in place): {}", entry.name, ec.message()));
        }
    }
    folder_.SyncFolder(folder_.Root());
    entries_.clear();
    return manifest;
}

// Deletes only the files this object staged and leaves others in the staging folder alone. It
// belongs before Commit: once the manifest is written, files still in staging are the ones Recover
// needs.
void SaveSet::Abandon() {
    if (!StagingExists(folder_)) {
        entries_.clear();
        return;
    }
    const Engine::DataFolder staging = StagingOf(folder_);
    for (const Entry& entry : entries_) {
        if (!entry.absent) {
            staging.Delete(entry.name);
        }
    }
    entries_.clear();
}

// Three outcomes are kept apart: no file gives an empty result, a readable manifest is returned,
// and one that exists but cannot be read or decoded throws. Check depends on this to tell a slot
// without a manifest from a damaged one.
std::optional<SaveSet::Manifest> SaveSet::ReadManifest(const Engine::DataFolder& folder, int slot) {
    const std::string name = ManifestName(slot);
    const auto bytes = folder.Read(name, MAX_MANIFEST_LENGTH);
    if (!bytes) {
        if (folder.Exists(name)) {
            throw Engine::Error(name + " cannot be read");
        }
        return std::nullopt;
    }
    return Manifest::Decode(*bytes);
}

// Records new bytes for a single game file, so that Check does not report it as belonging to
// another save; the file itself is not written here. Moment and saved time stay as they were. The
// result is false when the name is no game file of slots 1 to 3 or the slot has no manifest, and a
// damaged manifest throws.
bool SaveSet::Adopt(const Engine::DataFolder& folder, const std::string& name,
                    std::string_view bytes) {
    for (int slot = 1; slot <= 3; ++slot) {
        const auto names = GameFileNames(slot);
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            continue;
        }
        std::optional<Manifest> manifest = ReadManifest(folder, slot);
        if (!manifest) {
            return false;
        }
        Entry adopted{name, false, bytes.size(), Checksum(bytes)};
        std::erase_if(manifest->files, [&name](const Entry& e) { return e.name == name; });
        manifest->files.push_back(std::move(adopted));
        folder.Write(ManifestName(slot), manifest->Encode());
        return true;
    }
    return false;
}

SaveSet::Report SaveSet::Check(const Engine::DataFolder& folder, int slot) {
    Report report;
    std::optional<Manifest> manifest;
    try {
        manifest = ReadManifest(folder, slot);
    } catch (const Engine::Error& error) {
        report.state = State::Damaged;
        report.faults.push_back(ManifestName(slot) + ": " + error.what());
        return report;
    }
    if (!manifest) {
        const auto names = GameFileNames(slot);
        const bool any = std::any_of(names.begin(), names.end(),
                                     [&folder](const std::string& n) { return folder.Exists(n); });
        report.state = any ? State::Legacy : State::NoSave;
        return report;
    }
    report.moment = manifest->moment;
    const bool haveStaging = StagingExists(folder);
    std::optional<Engine::DataFolder> staging;
    if (haveStaging) {
        staging.emplace(StagingOf(folder));
    }
    bool pending = false;
    bool missing = false;
    const auto gameFiles = GameFileNames(slot);
    for (const Entry& entry : manifest->files) {
        const bool gameFile =
            std::find(gameFiles.begin(), gameFiles.end(), entry.name) != gameFiles.end();
        if (entry.absent) {
            // The file should be gone but is still there, so the removal in Commit has not
            // happened yet.
            pending = pending || folder.Exists(entry.name);
            continue;
        }
        if (Matches(folder, entry)) {
            continue;
        }
        // The right file is waiting in staging, so this is a save to be finished and not a fault.
        if (staging && Matches(*staging, entry)) {
            pending = true;
            continue;
        }
        if (!gameFile) {
            continue;  // the profile and the scores of a game's end are rewritten later on
        }
        if (!folder.Exists(entry.name)) {
            missing = true;
            report.faults.push_back(fmt::format("{} is missing from the save of moment {}",
                                                entry.name, manifest->moment));
        } else {
            report.faults.push_back(fmt::format("{} is not the file of the save of moment {}",
                                                entry.name, manifest->moment));
        }
    }
    // Faults outweigh pending files: if one game file is wrong and another still waits in staging,
    // the state is Mixed and not Unfinished. A single missing game file makes it Damaged, even
    // when others are merely different.
    if (!report.faults.empty()) {
        report.state = missing ? State::Damaged : State::Mixed;
    } else {
        report.state = pending ? State::Unfinished : State::Whole;
    }
    return report;
}

// Finishes first and cleans up second, since the cleanup would otherwise drop files the manifest
// still needs. A second run finds the files matching and has nothing more to move. The returned
// lines tell what was done or could not be done.
std::vector<std::string> SaveSet::Recover(const Engine::DataFolder& folder, int slot) {
    std::vector<std::string> done;
    std::optional<Manifest> manifest;
    try {
        manifest = ReadManifest(folder, slot);
    } catch (const Engine::Error& error) {
        // Nothing can be finished without it; what waits in "saving" stays for whoever repairs it.
        done.push_back(std::string("the manifest cannot be read: ") + error.what());
        return done;
    }
    const bool haveStaging = StagingExists(folder);
    if (manifest) {
        std::optional<Engine::DataFolder> staging;
        if (haveStaging) {
            staging.emplace(StagingOf(folder));
        }
        for (const Entry& entry : manifest->files) {
            std::error_code ec;
            if (entry.absent) {
                // True only when a file was really removed, so a slot already in order adds no
                // line.
                if (fs::remove(folder.PathOf(entry.name), ec)) {
                    done.push_back("removed " + entry.name + ", which the last save has not");
                }
            } else if (!Matches(folder, entry) && staging && Matches(*staging, entry)) {
                // The staged copy has matched the manifest's length and checksum, so a file left
                // by a later save that was never committed is not moved in here.
                fs::rename(staging->PathOf(entry.name), folder.PathOf(entry.name), ec);
                if (ec) {
                    done.push_back(fmt::format("cannot write {} (put in place): {}", entry.name,
                                               ec.message()));
                } else {
                    done.push_back(fmt::format("finished the save of moment {}: {} put in place",
                                               manifest->moment, entry.name));
                }
            }
        }
        folder.SyncFolder(folder.Root());
    }
    if (!haveStaging) {
        return done;
    }
    // Whatever of this slot is left in "saving" belongs to a save that never took effect.
    const Engine::DataFolder staging = StagingOf(folder);
    for (const std::string& name : staging.RemoveUnfinishedWrites()) {
        done.push_back("removed " + name + ", left by a write that never finished");
    }
    for (const std::string& name : staging.List()) {
        // Kept when the manifest still waits for it (a file in the way of its place).
        const Entry* entry = manifest ? manifest->Find(name) : nullptr;
        // This is the case after a failed rename above: the staged file is the one the manifest
        // names and the place does not hold it yet, so dropping it would lose the only matching
        // copy known here.
        if (entry && !entry->absent && Matches(staging, *entry) && !Matches(folder, *entry)) {
            continue;
        }
        // The slots share one staging folder, so names of other slots are left for their own
        // Recover.
        if (SlotOwns(slot, name) && staging.Delete(name)) {
            done.push_back("dropped " + name + " of a save that never took effect");
        }
    }
    return done;
}

}  // namespace TarnwickGame
