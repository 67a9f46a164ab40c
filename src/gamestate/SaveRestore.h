#pragma once
// Putting a slot's backup back when the slot's own files cannot be loaded: the newest backup
// whose files are whole and read as what they should be, the line that offers it to the player,
// and the restore itself. The slot's files are never deleted: they are moved aside into the
// folder "damaged" of the data folder, under the time of the restore and the slot.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class DataFolder;
}

namespace TarnwickGame {

struct RestoreOffer {
    std::filesystem::path backup;
    std::int64_t moment = 0;
    std::int64_t savedAt = 0;
    int daysSurvived = 0;
};

class SaveRestore {
public:
    static constexpr const char* DAMAGED_FOLDER = "damaged";

    // Why a backup would not load, one line per fault; empty when it loads.
    static std::vector<std::string> BackupFaults(const std::filesystem::path& backup, int slot);
    static std::optional<RestoreOffer> NewestLoadable(const Engine::DataFolder& folder, int slot);
    // "恢复第 3 天的存档（12月25日 14:20 保存）", in local time.
    static std::string Label(const RestoreOffer& offer);
    // Moves the slot's game files (and a profile, scores or achievements that cannot be read)
    // aside, then puts the backup's in place as one save; returns where the old files went.
    // Throws Engine::Error when it cannot.
    static std::filesystem::path Restore(const Engine::DataFolder& folder, int slot,
                                         const RestoreOffer& offer);
};

}  // namespace TarnwickGame
