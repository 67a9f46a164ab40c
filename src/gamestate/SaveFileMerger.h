#pragma once
// Moves the save files of the older naming scheme (by local player name or online id) into the
// numbered slots, once per installation. Nothing is ever overwritten: a file whose new name is
// taken stays where it is.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class DataFolder;
class Prefs;
}  // namespace Engine

namespace TarnwickGame {

class SaveFileMerger : public Engine::Component {
public:
    static constexpr const char* PREFS_MERGE_STATE = "merge_state";
    static constexpr const char* PREFS_CURRENT_PLAYER_ID = "currentPlayerId";
    static constexpr const char* ONLINE_PLAYER_FILE_PREFIX = "playerplr_";

    static void Reflect(Engine::TypeInfo<SaveFileMerger>& type);

    void StartMergingLegacyFilesIfNeeded();
    bool GetLegacyFileMergingCompleted();
    void MergeLegacyFiles();
    void MergePlayerLegacyFiles(const std::string& playerId, const std::string& saveSlotId);
    void MergeOnlinePlayerLegacyFiles();
    std::string GetOnlinePlayerId();
    // Names are without ".dat".
    void MergeFile(const std::string& filenameSource, const std::string& filenameTarget);
    void DeletePlayerFile(const std::string& filename);
    void SetMergingCompleted();

private:
    Engine::DataFolder& Folder() const;
    Engine::Prefs& StoredPreferences() const;
};

}  // namespace TarnwickGame
