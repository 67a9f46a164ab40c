/*
 * Renames save files from the older names to slot names and remembers in the stored preferences
 * that this was done. StartMergingLegacyFilesIfNeeded asks for that mark first and otherwise runs
 * MergeLegacyFiles, which takes local_1 to p1, local_2 to p2 and the online player to p3. Each
 * player's files pass one by one through MergeFile, and the old player file is deleted after them.
 * The data folder and the preferences are looked up as services whenever they are needed, and a
 * missing one throws.
 */
#include "gamestate/SaveFileMerger.h"

#include "engine/Context.h"
#include "engine/DataFolder.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "gamestate/SaveDataInitializer.h"

namespace TarnwickGame {

namespace {

std::string DatName(const std::string& name) {
    return name + SaveDataInitializer::FILE_EXTENSION;
}

}  // namespace

void SaveFileMerger::Reflect(Engine::TypeInfo<SaveFileMerger>& type) {
    type.Method("StartMergingLegacyFilesIfNeeded",
                &SaveFileMerger::StartMergingLegacyFilesIfNeeded);
    type.Method("MergeLegacyFiles", &SaveFileMerger::MergeLegacyFiles);
    type.Method("MergeOnlinePlayerLegacyFiles", &SaveFileMerger::MergeOnlinePlayerLegacyFiles);
    type.Method("SetMergingCompleted", &SaveFileMerger::SetMergingCompleted);
}

Engine::DataFolder& SaveFileMerger::Folder() const {
    Engine::DataFolder* folder = Ctx().Service<Engine::DataFolder>();
    if (!folder) {
        throw Engine::Error(Name() + " cannot reach the data folder");
    }
    return *folder;
}

Engine::Prefs& SaveFileMerger::StoredPreferences() const {
    Engine::Prefs* prefs = Ctx().Service<Engine::Prefs>();
    if (!prefs) {
        throw Engine::Error(Name() + " cannot reach the stored preferences");
    }
    return *prefs;
}

void SaveFileMerger::StartMergingLegacyFilesIfNeeded() {
    if (GetLegacyFileMergingCompleted()) {
        Logger().Info("no need to move legacy files", &Object());
        return;
    }
    Logger().Info("found files to be moved", &Object());
    MergeLegacyFiles();
}

// Not a pure query: finding a slot profile also stores the mark, so later calls are answered from
// the preferences. Only the presence of the key counts, not its value.
bool SaveFileMerger::GetLegacyFileMergingCompleted() {
    Engine::Prefs& prefs = StoredPreferences();
    if (prefs.HasKey(PREFS_MERGE_STATE)) {
        return true;
    }
    const Engine::DataFolder& folder = Folder();
    // A profile under a slot name shows that the newer naming is already in use, so the older
    // files are left alone. One such file is enough to settle it for all three slots.
    for (const char* profile : {"p1_profile.dat", "p2_profile.dat", "p3_profile.dat"}) {
        if (folder.Exists(profile)) {
            SetMergingCompleted();
            return true;
        }
    }
    return false;
}

void SaveFileMerger::SetMergingCompleted() {
    StoredPreferences().SetInt(PREFS_MERGE_STATE, 1);
}

// The mark is set last. If an exception ends the work early, the mark stays unset and a later
// start can go through the files again; those already moved are then skipped, because their target
// name is taken.
void SaveFileMerger::MergeLegacyFiles() {
    MergePlayerLegacyFiles("local_1", "p1");
    MergePlayerLegacyFiles("local_2", "p2");
    MergeOnlinePlayerLegacyFiles();
    SetMergingCompleted();
}

void SaveFileMerger::MergeOnlinePlayerLegacyFiles() {
    const std::string id = GetOnlinePlayerId();
    if (id.empty()) {
        Logger().Info("no online player id found, no merging to be done", &Object());
        return;
    }
    Logger().Info("we found online player, so let's begin merging!", &Object());
    MergePlayerLegacyFiles(id, "p3");
}

// The slot's names differ from the old ones only in the part before the suffix, except for the
// scores, where the old name has the id at the end: for local_1 that is score_local_1. The player
// file has no counterpart in the slot and is deleted, so it must come after the moves:
// GetOnlinePlayerId can derive the id from that file's name, and without it a repeated run might
// not find the player.
void SaveFileMerger::MergePlayerLegacyFiles(const std::string& playerId,
                                            const std::string& saveSlotId) {
    MergeFile(playerId + SaveDataInitializer::FILENAME_GAME_MULTIPLEREMAINING,
              saveSlotId + SaveDataInitializer::FILENAME_GAME_MULTIPLEREMAINING);
    MergeFile(playerId + SaveDataInitializer::FILENAME_GAME_NEXTLOCATION,
              saveSlotId + SaveDataInitializer::FILENAME_GAME_NEXTLOCATION);
    MergeFile(playerId + SaveDataInitializer::FILENAME_GAME_STATE,
              saveSlotId + SaveDataInitializer::FILENAME_GAME_STATE);
    // Moved to the name the highscore table reads, so that the old scores stay in play.
    MergeFile("score_" + playerId, saveSlotId + SaveDataInitializer::FILENAME_SCORE);
    DeletePlayerFile("player" + playerId);
}

void SaveFileMerger::MergeFile(const std::string& filenameSource,
                               const std::string& filenameTarget) {
    const Engine::DataFolder& folder = Folder();
    const std::string source = DatName(filenameSource);
    const std::string target = DatName(filenameTarget);
    Logger().Info("--- begin merging file:" + filenameSource + " -> " + filenameTarget + " ---",
                  &Object());
    if (!Engine::DataFolder::IsPlainName(source) || !Engine::DataFolder::IsPlainName(target)) {
        // Old ids come from stored preferences: a name that would leave the folder moves nothing.
        Logger().Warning("...not a file name of the data folder, not merging: " + source,
                         &Object());
        return;
    }
    // Checked before the source, so an occupied slot name ends the step whether or not an old file
    // exists. The source then stays under its old name.
    if (folder.Exists(target)) {
        Logger().Warning("...target file already exists, not merging file", &Object());
        return;
    }
    if (folder.Exists(source)) {
        folder.Move(source, target);
        // The result is read back from the folder and only logged; a failed check does not stop
        // the files that follow.
        if (folder.Exists(source)) {
            Logger().Warning(
                "...source file exists after move :/ so something went horrible wrong. THIS IS NOT "
                "GOOD",
                &Object());
        } else {
            Logger().Info("...source file is gone after move", &Object());
        }
        if (folder.Exists(target)) {
            Logger().Info("...target file is present after move", &Object());
        } else {
            Logger().Warning("...target file does not exist as it should. THIS IS NOT GOOD",
                             &Object());
        }
    } else {
        Logger().Info("... " + folder.PathOf(source).string() + " does not exist", &Object());
    }
    Logger().Info("--- mergin file " + filenameSource + " completed ---", &Object());
}

void SaveFileMerger::DeletePlayerFile(const std::string& filename) {
    const Engine::DataFolder& folder = Folder();
    const std::string name = DatName(filename);
    if (Engine::DataFolder::IsPlainName(name) && folder.Exists(name)) {
        Logger().Info("delete file: " + folder.PathOf(name).string(), &Object());
        folder.Delete(name);
    } else {
        Logger().Info("no delete, file does not exist: " + filename, &Object());
    }
}

// The stored id wins, unless it is empty or one of the two local names, which MergeLegacyFiles
// handles itself. Otherwise the first fitting name in the folder's listing gives the id, and an
// empty string means that there is no online player.
std::string SaveFileMerger::GetOnlinePlayerId() {
    Engine::Prefs& prefs = StoredPreferences();
    if (prefs.HasKey(PREFS_CURRENT_PLAYER_ID)) {
        const std::string stored = prefs.GetString(PREFS_CURRENT_PLAYER_ID);
        if (!stored.empty() && stored != "local_1" && stored != "local_2") {
            return stored;
        }
    }
    const std::string prefix = ONLINE_PLAYER_FILE_PREFIX;
    for (const std::string& name : Folder().List()) {
        Logger().Info("filename: " + name, &Object());
        // The prefix is 10 characters and the extension 4, so a name needs at least 14 for the
        // subtraction below not to wrap around. For playerplr_77.dat, 16 long, the 2 characters
        // from position 10 give 77 and the id plr_77; putting "player" before that id gives back
        // the name DeletePlayerFile is asked for.
        if (name.size() > 10 && name.compare(0, prefix.size(), prefix) == 0 &&
            name.size() >= prefix.size() + 4) {
            const std::string id = "plr_" + name.substr(10, name.size() - 10 - 4);
            Logger().Info("...found player with id:" + id, &Object());
            return id;
        }
    }
    return "";
}

}  // namespace TarnwickGame
