/*
 * Holds the current slot's profile in memory and moves it to and from the slot's file, while the
 * preferences remember which slot is current. InitPlayerId settles the id, then SelectPlayer loads
 * the file or falls back to defaults; Init does both. Play time is counted in spans:
 * BeginUpdatingPlayTime marks a start and IncreaseCurrentPlayerPlayTime adds the time since then,
 * so a new mark has to follow each addition or the same span is counted twice. One profile is
 * registered in the context, by Awake, until OnDestroy takes it out.
 */
#include "gamestate/PlayerProfile.h"

#include <cmath>
#include <filesystem>
#include <optional>

#include "engine/Context.h"
#include "engine/DataFolder.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "gamestate/PlayerProfilePacket.h"
#include "gamestate/SaveDataInitializer.h"
#include "gamestate/SaveFileKind.h"
#include "gamestate/SlotFileWriter.h"
#include "services/GamingServiceHandler.h"

namespace TarnwickGame {

void PlayerProfile::Reflect(Engine::TypeInfo<PlayerProfile>& type) {
    type.Field("playerId", &PlayerProfile::playerId);
    type.Field("playerName", &PlayerProfile::playerName);
    type.Field("playerImageId", &PlayerProfile::playerImageId);
    type.Field("playTimeSeconds", &PlayerProfile::playTimeSeconds);
    type.Field("deathsCounter", &PlayerProfile::deathsCounter);
    type.Field("survivalRating", &PlayerProfile::survivalRating);
    type.Field("useOnlineGamingService", &PlayerProfile::useOnlineGamingService);
    type.Field("tryAutoConnectToGamingService", &PlayerProfile::tryAutoConnectToGamingService);
    type.Field("googlePlayUserId", &PlayerProfile::googlePlayUserId);
    type.Field("steamUserId", &PlayerProfile::steamUserId);
    type.Field("iosUserId", &PlayerProfile::iosUserId);
    type.Field("continueInfo", &PlayerProfile::continueInfo);

    type.Method("InitPlayerId", &PlayerProfile::InitPlayerId);
    type.Method("SelectPlayer", &PlayerProfile::SelectPlayer);
    type.Method("Init", &PlayerProfile::Init);
    type.Method("ResetPlayerId", &PlayerProfile::ResetPlayerId);
    type.Method("SetPlayerName", &PlayerProfile::SetPlayerName);
    type.Method("SetPlayerImageId", &PlayerProfile::SetPlayerImageId);
    type.Method("TogglePlayerImage", &PlayerProfile::TogglePlayerImage);
    type.Method("SetGooglePlayUserId", &PlayerProfile::SetGooglePlayUserId);
    type.Method("SetContinueInfo", &PlayerProfile::SetContinueInfo);
    type.Method("IncreaseDeathsCounter", &PlayerProfile::IncreaseDeathsCounter);
    type.Method("BeginUpdatingPlayTime", &PlayerProfile::BeginUpdatingPlayTime);
    type.Method("IncreaseCurrentPlayerPlayTime", &PlayerProfile::IncreaseCurrentPlayerPlayTime);
    type.Method("SaveCurrentPlayerProfile", &PlayerProfile::SaveCurrentPlayerProfile);
    type.Method("SaveCurrentPlayerData", &PlayerProfile::SaveCurrentPlayerData);
    type.Method("ChangePlayerInMainMenu", &PlayerProfile::ChangePlayerInMainMenu);
    type.Method("UpdatePlayerName", &PlayerProfile::UpdatePlayerName);

    type.Raises("ChangedPlayer", Engine::RaiseMode::ListenerOptional);
    type.Raises("ChangedPlayerName", Engine::RaiseMode::ListenerOptional);
    type.Listens("ConnectedToGamingService", &PlayerProfile::OnConnectedToGamingService);
    type.Listens("DisconnectedGamingService", &PlayerProfile::OnDisconnectedGamingService);
    // A failed sign-in is treated like a disconnect: both switch off the automatic attempt.
    type.Listens("FailedToConnectToGamingService", &PlayerProfile::OnDisconnectedGamingService);
}

// Can be null when no profile is registered, so callers test the result.
PlayerProfile* PlayerProfile::Instance(Engine::Context& context) {
    return context.Instance<PlayerProfile>();
}

std::string PlayerProfile::SaveFileName(int forPlayerId, std::string_view packetName) {
    // Both parts are checked before the name is built, so a bad packet name or id throws and
    // yields no file name. For slot 2 the game state file is "p2_gamestate.dat".
    if (!SaveDataInitializer::IsValidPacketName(packetName)) {
        throw Engine::Error("getsavepath not valid packet name: " + std::string(packetName));
    }
    if (!IsValidId(forPlayerId)) {
        // A profile that the start-up never chose (a scene opened on its own) has no slot;
        // "p-1_gamestate.dat" would be a fourth slot that no menu shows.
        throw Engine::Error("no save file for player " + std::to_string(forPlayerId) +
                            ": the slots are 1 to 3");
    }
    // Appended piece by piece: g++ 12 at -O3 warns falsely (-Wrestrict) on the chained form.
    std::string name = "p";
    name += std::to_string(forPlayerId);
    name += packetName;
    name += SaveDataInitializer::FILE_EXTENSION;
    return name;
}

void PlayerProfile::Awake() {
    // A reference to the context's own pointer, so the assignment below is what registers this
    // profile.
    PlayerProfile*& instance = Ctx().Instance<PlayerProfile>();
    if (instance && instance != this) {
        // A second start-up scene brought its own profile; the one kept across loads stays.
        Logger().Warning("player profile already exists, removing this one", &Object());
        Object().Destroy();
        return;
    }
    instance = this;
}

void PlayerProfile::OnDestroy() {
    PlayerProfile*& instance = Ctx().Instance<PlayerProfile>();
    // A duplicate removed by Awake also ends up here and must not unregister the profile that was
    // kept.
    if (instance == this) {
        instance = nullptr;
    }
}

void PlayerProfile::OnConnectedToGamingService() {
    // Changed in memory only; the slot's file gets it with the next save.
    tryAutoConnectToGamingService = 1;
    UpdatePlayerName();
}

void PlayerProfile::OnDisconnectedGamingService() {
    tryAutoConnectToGamingService = 0;
}

void PlayerProfile::UpdatePlayerName() {
    GamingServiceHandler* service = GamingServiceHandler::Instance(Ctx());
    if (!service || !service->GetIsConnected()) {
        // Without a connection the name stays and no event is raised, so listeners hear only of a
        // name taken from the service.
        Logger().Info("not signed in to the gaming service, player name stays: " + playerName,
                      &Object());
        return;
    }
    playerName = service->GetOnlinePlayerName();
    Bus().Raise("ChangedPlayerName", Engine::RaiseMode::ListenerOptional);
}

// Null after logging when there is no folder. Each caller picks its own answer: the existence
// check says no file, while saving throws into its own catch.
Engine::DataFolder* PlayerProfile::Folder() const {
    Engine::DataFolder* folder = Ctx().Service<Engine::DataFolder>();
    if (!folder) {
        Logger().Error("player profile cannot reach the data folder", &Object());
    }
    return folder;
}

Engine::Prefs* PlayerProfile::StoredPreferences() const {
    Engine::Prefs* prefs = Ctx().Service<Engine::Prefs>();
    if (!prefs) {
        Logger().Error("player profile cannot reach the stored preferences", &Object());
    }
    return prefs;
}

// Gives 0 for "no usable slot", whether the preferences are out of reach, the key is absent or the
// value is not a valid id.
int PlayerProfile::GetStoredPlayerId() {
    Engine::Prefs* prefs = StoredPreferences();
    if (!prefs || !prefs->HasKey(PREFS_CURRENT_PLAYER_PROFILE_ID)) {
        return 0;
    }
    const int stored = prefs->GetInt(PREFS_CURRENT_PLAYER_PROFILE_ID);
    if (!IsValidId(stored)) {
        // An invalid value is dropped, so later starts see a missing key and do not meet the same
        // bad number again.
        prefs->DeleteKey(PREFS_CURRENT_PLAYER_PROFILE_ID);
        return 0;
    }
    return stored;
}

// Tries three sources in order: the stored id, the slot saved last, and the default. It sets only
// the id; the profile's other members keep their values until SelectPlayer runs.
void PlayerProfile::InitPlayerId() {
    playerId = GetStoredPlayerId();
    if (IsValidId(playerId)) {
        return;
    }
    // The stored slot is lost (damaged or wiped preferences): the slot whose game was saved last
    // is the one the player was playing, not the slot a fresh installation starts on.
    const int saved = GetLastSavedPlayerId();
    if (!IsValidId(saved)) {
        ResetPlayerId();
        return;
    }
    Logger().Warning("the current slot is not stored, taking slot " + std::to_string(saved) +
                         ", whose game was saved last",
                     &Object());
    playerId = saved;
    if (Engine::Prefs* prefs = StoredPreferences()) {
        // Stored at once, so the next start finds the slot without comparing files.
        prefs->SetInt(PREFS_CURRENT_PLAYER_PROFILE_ID, playerId);
    }
}

// Compares the write times of the game state files, not of the profile files, and returns 0 when
// no slot has one.
int PlayerProfile::GetLastSavedPlayerId() const {
    Engine::DataFolder* folder = Folder();
    if (!folder) {
        return 0;
    }
    int newest = 0;
    std::optional<std::filesystem::file_time_type> newestTime;
    for (int slot = 1; slot <= 3; ++slot) {
        const auto written =
            folder->LastWritten(SaveFileName(slot, SaveDataInitializer::FILENAME_GAME_STATE));
        // The first file found is taken whatever its time, and a later slot has to be strictly
        // newer. With slot 1 written at 10:00, slot 2 absent and slot 3 written at 12:00, the
        // result is 3; on equal times the lower slot stays.
        if (written && (!newestTime || *written > *newestTime)) {
            newest = slot;
            newestTime = written;
        }
    }
    return newest;
}

// Chooses and stores the default slot without loading its profile.
void PlayerProfile::ResetPlayerId() {
    playerId = DEFAULT_PLAYER_ID;
    if (Engine::Prefs* prefs = StoredPreferences()) {
        prefs->SetInt(PREFS_CURRENT_PLAYER_PROFILE_ID, playerId);
    }
}

void PlayerProfile::SelectPlayer(int newPlayerId) {
    // Checked before anything changes, so a bad id leaves the current profile as it was.
    if (!IsValidId(newPlayerId)) {
        throw Engine::Error("cannot select player, id is not valid: " +
                            std::to_string(newPlayerId));
    }
    // An absent, empty or unreadable file leads to defaults. LoadPlayerData assigns members only
    // after a successful decode, so a failed read leaves no half-loaded values behind them.
    if (!GetPlayerProfileFileExists(newPlayerId) || LoadPlayerData(newPlayerId) != LOAD_SUCCESS) {
        SetDefaultsForNewPlayer(newPlayerId);
    }
    // Restarts the count, so time spent before this selection is not credited to the selected
    // player.
    BeginUpdatingPlayTime();
    if (Engine::Prefs* prefs = StoredPreferences()) {
        prefs->SetInt(PREFS_CURRENT_PLAYER_PROFILE_ID, playerId);
    }
}

void PlayerProfile::Init() {
    InitPlayerId();
    SelectPlayer(playerId);
}

void PlayerProfile::SetDefaultsForNewPlayer(int forPlayerId) {
    struct Defaults {
        const char* name;
        int image;
        bool online;
        int autoConnect;
    };
    // The values are gathered here first, so the throw for an unknown id comes before any member
    // is changed.
    Defaults chosen{};
    switch (forPlayerId) {
        case 1:
            chosen = {"简", 1, false, 0};
            break;
        case 2:
            chosen = {"约翰", 2, false, 0};
            break;
        case 3:
            // The third slot alone starts with the online service and its automatic sign-in
            // switched on.
            chosen = {"幸存者", 2, true, 1};
            break;
        default:
            throw Engine::Error(
                "trying to set defaults for new player but no function for playerId: " +
                std::to_string(forPlayerId));
    }
    playerId = forPlayerId;
    playerName = chosen.name;
    playerImageId = chosen.image;
    useOnlineGamingService = chosen.online;
    tryAutoConnectToGamingService = chosen.autoConnect;
    playTimeSeconds = 0;
    deathsCounter = 0;
    survivalRating = 0;
}

void PlayerProfile::TogglePlayerImage() {
    // Any image other than 1 goes to 1, so the toggle gets back to the pair 1 and 2 even from an
    // unexpected stored value.
    playerImageId = playerImageId == 1 ? 2 : 1;
}

std::string PlayerProfile::GetContinueInfo() {
    continueInfo.clear();
    return continueInfo;
}

void PlayerProfile::BeginUpdatingPlayTime() {
    begunUpdatingPlayTime = static_cast<float>(Clock().realtimeSinceStartup);
}

void PlayerProfile::IncreaseCurrentPlayerPlayTime() {
    const double span = Clock().realtimeSinceStartup - begunUpdatingPlayTime;
    // Rounds up to whole seconds: a span of 12.3 counts as 13. The small subtraction keeps a span
    // of 12 with a tiny rounding excess at 12, and a span of zero or less adds nothing.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0, span) - 1e-6));
    Logger().Info("playtime seconds this session: " + std::to_string(seconds), &Object());
    // The start mark is not moved here; the caller does that with BeginUpdatingPlayTime or through
    // SelectPlayer.
    playTimeSeconds += seconds;
}

bool PlayerProfile::GetPlayerProfileFileExists(int forPlayerId) const {
    Engine::DataFolder* folder = Folder();
    if (!folder) {
        return false;
    }
    const auto length =
        folder->Length(SaveFileName(forPlayerId, SaveDataInitializer::FILENAME_PLAYERPROFILE));
    // An empty file counts as none, as it does in LoadPlayerData.
    return length && *length > 0;
}

std::string PlayerProfile::GetPlayerProfileFileExistText(int forPlayerId) const {
    return GetPlayerProfileFileExists(forPlayerId) ? "SAVE FILE EXISTS" : "AVAILABLE";
}

std::string PlayerProfile::GetSaveFilePath(int forPlayerId, std::string_view packetName) const {
    // Built before the folder is looked up, so an invalid id or packet name throws even when no
    // folder is there.
    const std::string name = SaveFileName(forPlayerId, packetName);
    Engine::DataFolder* folder = Folder();
    // Without a folder the bare file name is returned in place of a full path.
    return folder ? folder->PathOf(name).string() : name;
}

// Returns a result code and leaves all members untouched unless it is LOAD_SUCCESS; SelectPlayer
// depends on that when it falls back to defaults.
int PlayerProfile::LoadPlayerData(int forPlayerId) {
    Engine::DataFolder* folder = Folder();
    if (!folder) {
        return LOAD_FAILED_NO_FILE;
    }
    PlayerProfilePacket packet;
    try {
        const auto bytes =
            folder->Read(SaveFileName(forPlayerId, SaveDataInitializer::FILENAME_PLAYERPROFILE),
                         SaveFileKind::MaxLength(SaveFileKind::Kind::Profile));
        if (!bytes || bytes->empty()) {
            return LOAD_FAILED_NO_FILE;
        }
        packet = PlayerProfilePacket::Decode(*bytes);
    } catch (const Engine::Error& error) {
        Logger().Warning(
            std::string("problem deserializing player profile packet: ") + error.what(), &Object());
        // Kept apart from the no-file result, although SelectPlayer answers both with defaults.
        return LOAD_FAILED_TO_READ;
    }
    if (packet.playerId != forPlayerId) {
        // Every path of the player is built from this id; a record that names another slot would
        // send this slot's saves into someone else's files.
        Logger().Warning("profile file of player " + std::to_string(forPlayerId) +
                             " names player " + std::to_string(packet.playerId) +
                             ", keeping the slot's own id",
                         &Object());
    }
    // If the file of slot 2 names player 3, the id becomes 2, and the next save writes 2 into the
    // record.
    playerId = forPlayerId;
    // Absent strings become empty ones here. The save assigns plain strings to the packet, so a
    // name that was absent is present but empty after a load and a save.
    playerName = packet.playerName.value_or("");
    playerImageId = packet.portraitImageId;
    playTimeSeconds = packet.playTimeSeconds;
    deathsCounter = packet.deathsCounter;
    survivalRating = packet.survivalRating;
    useOnlineGamingService = packet.useOnlineGamingService;
    tryAutoConnectToGamingService = packet.tryAutoConnectToGamingService;
    googlePlayUserId = packet.googlePlayUserStringId.value_or("");
    iosUserId = packet.iosGameCenterUserStringId.value_or("");
    steamUserId = packet.steamUserStringId.value_or("");
    continueInfo = packet.continueInfo.value_or("");
    return LOAD_SUCCESS;
}

void PlayerProfile::SaveCurrentPlayerData() {
    // A call that arrives while a save is running is dropped, not queued.
    if (isSaving) {
        Logger().Info("file being already saved, not saving now", &Object());
        return;
    }
    isSaving = true;
    try {
        PlayerProfilePacket packet;
        packet.playerName = playerName;
        packet.playerId = playerId;
        packet.portraitImageId = playerImageId;
        packet.playTimeSeconds = playTimeSeconds;
        packet.deathsCounter = deathsCounter;
        packet.survivalRating = survivalRating;
        packet.useOnlineGamingService = useOnlineGamingService;
        packet.tryAutoConnectToGamingService = tryAutoConnectToGamingService;
        packet.googlePlayUserStringId = googlePlayUserId;
        packet.iosGameCenterUserStringId = iosUserId;
        packet.steamUserStringId = steamUserId;
        packet.continueInfo = GetContinueInfo();
        Engine::DataFolder* folder = Folder();
        if (!folder) {
            // Thrown inside the try on purpose: it is logged like any other failed save and the
            // flag is still cleared.
            throw Engine::Error("no data folder");
        }
        // The id is checked once more inside SaveFileName, so a profile without a chosen slot
        // fails here and writes nothing.
        SlotFileWriter::Write(Ctx(), *folder,
                              SaveFileName(playerId, SaveDataInitializer::FILENAME_PLAYERPROFILE),
                              packet.Encode());
    } catch (const std::exception& error) {
        // The failure goes no further than the log, so callers carry on as after a successful save
        // and get no sign of it.
        Logger().Warning("problem saving player " + std::to_string(playerId) +
                             " ... _profile file: " + error.what(),
                         &Object());
    }
    // Reached after success and after a caught failure alike; if it stayed set, every later save
    // would be refused.
    isSaving = false;
}

void PlayerProfile::SaveCurrentPlayerProfile() {
    // Added before the save, so the written record includes the session up to now.
    IncreaseCurrentPlayerPlayTime();
    Logger().Info("---- begin saving player info on main menu ---- ", &Object());
    SaveCurrentPlayerData();
    Logger().Info("---- saving player info ended ---- ", &Object());
    // Marks a new start, because the span up to here is already in the total.
    BeginUpdatingPlayTime();
}

// Closes the old player's session first: the time is added and the file written while playerId
// still names the old slot. That happens even when the new id turns out to be invalid.
void PlayerProfile::ChangePlayerInMainMenu(int newPlayerId) {
    IncreaseCurrentPlayerPlayTime();
    SaveCurrentPlayerData();
    if (!IsValidId(newPlayerId)) {
        // The old player stays current and the span was just counted, so the count has to restart
        // before the throw.
        BeginUpdatingPlayTime();
        throw Engine::Error("tried to change player, but new player id is invalid:" +
                            std::to_string(newPlayerId));
    }
    SelectPlayer(newPlayerId);
    // Raised after the selection, so listeners that ask for the current slot get the new one; an
    // invalid id throws before this and raises nothing.
    Bus().Raise("ChangedPlayer", Engine::RaiseMode::ListenerOptional);
}

}  // namespace TarnwickGame
