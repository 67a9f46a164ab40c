/*
 * Keeps past saves of a slot as folders whose names carry the slot and the moment, so the names on
 * disk are the whole index and no state is held in memory. Keep builds a folder under a dotted
 * name and renames it into place; Prune renames a folder to a dotted name before deleting it. List
 * takes only names that MomentOf can parse, so neither in-between state shows up in it, and
 * NewestMoment and Prune rely on its newest-first order.
 */
#include "gamestate/SaveBackups.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <system_error>

#include "engine/DataFolder.h"
#include "engine/Error.h"
#include "gamestate/PlayerProfile.h"
#include "gamestate/SaveDataInitializer.h"

namespace fs = std::filesystem;

namespace TarnwickGame {

namespace {

constexpr std::string_view UNFINISHED_ENDING = ".making";
constexpr std::string_view REMOVED_ENDING = ".removing";

// The moment of a backup folder's name of this slot, or none.
std::optional<std::int64_t> MomentOf(std::string_view name, int slot) {
    // The dash belongs to the prefix, so slot 1 does not match a name that begins with "p12-". For
    // slot 3, "p3-000042" leaves "000042", which reads as 42.
    const std::string prefix = "p" + std::to_string(slot) + "-";
    if (!name.starts_with(prefix)) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(prefix.size());
    std::int64_t moment = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), moment);
    // from_chars stops at the first character that is no digit, so the end is compared too:
    // "000042x" is refused. A number too large for 64 bits sets ec and is refused as well.
    if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
        return std::nullopt;
    }
    return moment;
}

// Tries a hard link first and copies if that fails. Both calls set ec afresh, so the last test
// sees the outcome of the last attempt.
void LinkOrCopy(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_hard_link(from, to, ec);
    if (ec) {
        fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    }
    if (ec) {
        throw Engine::Error(
            fmt::format("cannot keep {} in a backup: {}", from.filename().string(), ec.message()));
    }
}

}  // namespace

// Six digits is the least width, not a limit: 42 gives "p3-000042" and 1234567 gives "p3-1234567".
std::string SaveBackups::FolderName(int slot, std::int64_t moment) {
    return fmt::format("p{}-{:06}", slot, moment);
}

std::vector<std::string> SaveBackups::OtherFileNames(int slot) {
    return {
        PlayerProfile::SaveFileName(slot, SaveDataInitializer::FILENAME_PLAYERPROFILE),
        PlayerProfile::SaveFileName(slot, SaveDataInitializer::FILENAME_SCORE),
        // Not one of the packets the save path builder takes: named as the achievements name it.
        "p" + std::to_string(slot) + SaveDataInitializer::FILENAME_ACHIEVEMENTS + ".dat"};
}

void SaveBackups::Keep(const Engine::DataFolder& folder, int slot,
                       const SaveSet::Manifest& manifest) {
    const fs::path backups = folder.Root() / FOLDER;
    const std::string name = FolderName(slot, manifest.moment);
    // Made under a name no reader takes for a backup, then renamed: a kill leaves no half backup.
    const fs::path making = backups / ("." + name + std::string(UNFINISHED_ENDING));
    std::error_code ec;
    // A killed process may have left a folder of this very name, whose old files must not mix with
    // the new ones.
    fs::remove_all(making, ec);
    fs::create_directories(making, ec);
    if (ec) {
        throw Engine::Error(fmt::format("cannot make the backup {}: {}", name, ec.message()));
    }
    std::vector<std::string> names;
    for (const SaveSet::Entry& entry : manifest.files) {
        if (!entry.absent) {
            names.push_back(entry.name);
        }
    }
    for (std::string other : OtherFileNames(slot)) {
        // A name listed twice would fail: the second link finds its target there already, and
        // copy_file refuses to copy a file onto itself.
        if (std::find(names.begin(), names.end(), other) == names.end()) {
            names.push_back(std::move(other));
        }
    }
    names.push_back(SaveSet::ManifestName(slot));
    for (const std::string& file : names) {
        // A file the slot does not have is left out of the backup without an error.
        if (folder.Exists(file)) {
            LinkOrCopy(folder.PathOf(file), making / file);
        }
    }
    // A rename cannot replace a folder that has files in it, so an earlier backup of the same
    // moment goes first.
    fs::remove_all(backups / name, ec);
    fs::rename(making, backups / name, ec);
    if (ec) {
        throw Engine::Error(fmt::format("cannot make the backup {}: {}", name, ec.message()));
    }
}

std::vector<SaveBackups::Backup> SaveBackups::List(const Engine::DataFolder& folder, int slot) {
    std::vector<Backup> found;
    std::error_code ec;
    // With no backups folder yet, ec is set, the loop does not run and the list is empty.
    for (const auto& entry : fs::directory_iterator(folder.Root() / FOLDER, ec)) {
        std::error_code kind;
        if (!entry.is_directory(kind)) {
            continue;
        }
        if (auto moment = MomentOf(entry.path().filename().string(), slot)) {
            found.push_back({*moment, entry.path()});
        }
    }
    // Sorted by number, not by name: as text "p3-1000000" would come before "p3-999999".
    std::sort(found.begin(), found.end(),
              [](const Backup& a, const Backup& b) { return a.moment > b.moment; });
    return found;
}

// Gives 0 for a slot without backups.
std::int64_t SaveBackups::NewestMoment(const Engine::DataFolder& folder, int slot) {
    const auto backups = List(folder, slot);
    return backups.empty() ? 0 : backups.front().moment;
}

void SaveBackups::Prune(const Engine::DataFolder& folder, int slot, int keep) {
    const auto backups = List(folder, slot);
    // Skips the newest ones at the front: with seven backups and keep 5, indexes 5 and 6 go. A
    // negative keep counts as 0 and removes them all.
    for (std::size_t i = static_cast<std::size_t>(std::max(keep, 0)); i < backups.size(); ++i) {
        // Out of the list at once, then removed: a kill in the middle leaves no half backup.
        const fs::path& old = backups[i].folder;
        const fs::path going =
            old.parent_path() / ("." + old.filename().string() + std::string(REMOVED_ENDING));
        std::error_code ec;
        fs::rename(old, going, ec);
        // If the rename failed, the folder is deleted under its old name. Errors are not reported;
        // a folder that stays is met again by a later Prune or RemoveUnfinished.
        fs::remove_all(ec ? old : going, ec);
    }
}

std::vector<std::string> SaveBackups::RemoveUnfinished(const Engine::DataFolder& folder) {
    std::vector<std::string> removed;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder.Root() / FOLDER, ec)) {
        const std::string name = entry.path().filename().string();
        std::error_code gone;
        if (name.starts_with(".") &&
            (name.ends_with(UNFINISHED_ENDING) || name.ends_with(REMOVED_ENDING)) &&
            fs::remove_all(entry.path(), gone) > 0) {
            removed.push_back(name);
        }
    }
    // A directory is read in no particular order; sorting makes the result repeatable.
    std::sort(removed.begin(), removed.end());
    return removed;
}

// The names returned are those of unfinished folders; backups that go through Prune are not among
// them.
std::vector<std::string> SaveBackups::Tidy(const Engine::DataFolder& folder) {
    std::vector<std::string> removed = RemoveUnfinished(folder);
    for (int slot = 1; slot <= 3; ++slot) {
        Prune(folder, slot, KEEP);  // a kill between a backup and its pruning leaves one too many
    }
    return removed;
}

}  // namespace TarnwickGame
