#pragma once
// The last saves of each slot, kept in the folder "backups" of the data folder: after each save
// takes effect, the slot's game files with its profile, scores and achievements as they stand are
// kept under the save's moment ("p3-000042"), and all but the newest five of the slot go. The
// files are linked, not copied, where the disk allows it: a save file is never changed in place,
// only replaced, so a link keeps the old one as it was at no cost.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "gamestate/SaveSet.h"

namespace Engine {
class DataFolder;
}

namespace TarnwickGame {

class SaveBackups {
public:
    static constexpr const char* FOLDER = "backups";
    static constexpr int KEEP = 5;

    struct Backup {
        std::int64_t moment = 0;
        std::filesystem::path folder;
    };

    static std::string FolderName(int slot, std::int64_t moment);
    // The slot's files that a backup holds besides the game files.
    static std::vector<std::string> OtherFileNames(int slot);

    // Keeps the slot's files as they are now, right after the save of this manifest took effect.
    // Throws Engine::Error when it cannot. Prune follows: a save does the two on two frames.
    static void Keep(const Engine::DataFolder& folder, int slot, const SaveSet::Manifest& manifest);
    // The slot's backups, newest first.
    static std::vector<Backup> List(const Engine::DataFolder& folder, int slot);
    static std::int64_t NewestMoment(const Engine::DataFolder& folder, int slot);
    static void Prune(const Engine::DataFolder& folder, int slot, int keep);
    // Removes backups left half-made or half-removed by a killed process; returns their names.
    static std::vector<std::string> RemoveUnfinished(const Engine::DataFolder& folder);
    // At the start: what a killed process left unfinished goes, and each slot is pruned.
    static std::vector<std::string> Tidy(const Engine::DataFolder& folder);
};

}  // namespace TarnwickGame
