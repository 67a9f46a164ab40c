#pragma once
// The three player slots, one of which is current: who the player is, how long and how often
// they have played and died, and whether the slot uses the online gaming service. One profile
// lives for the whole run of the program; every file of a player carries its slot number.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Context;
class DataFolder;
class Prefs;
}  // namespace Engine

namespace TarnwickGame {

class PlayerProfile : public Engine::Component {
public:
    static constexpr const char* PREFS_CURRENT_PLAYER_PROFILE_ID = "current_player_profile_id";
    static constexpr int LOAD_FAILED_NO_FILE = 0;
    static constexpr int LOAD_FAILED_TO_READ = 1;
    static constexpr int LOAD_FILE_DOES_NOT_EXIST = 2;
    static constexpr int LOAD_SUCCESS = 100;
    static constexpr int DEFAULT_PLAYER_ID = 3;
    static constexpr int MALE_IMAGE_ID = 2;

    int playerId = -1;
    std::string playerName;
    int playerImageId = -1;
    int playTimeSeconds = -1;
    int deathsCounter = -1;
    int survivalRating = -1;
    bool useOnlineGamingService = false;
    int tryAutoConnectToGamingService = -1;
    std::string googlePlayUserId;
    std::string steamUserId;
    std::string iosUserId;
    std::string continueInfo;

    static void Reflect(Engine::TypeInfo<PlayerProfile>& type);

    // The one profile of this run, or null before the first scene made it.
    static PlayerProfile* Instance(Engine::Context& context);

    // "p2_gamestate.dat": a save file of a slot inside the data folder. Throws Engine::Error
    // "getsavepath not valid packet name: ..." for a name that is not one of the save packets.
    static std::string SaveFileName(int playerId, std::string_view packetName);

    void InitPlayerId();
    void SelectPlayer(int newPlayerId);
    void Init();
    static bool IsValidId(int id) { return id >= 1 && id <= 3; }
    void ResetPlayerId();
    // The stored slot: 0 when missing or out of range (a bad value is deleted).
    int GetStoredPlayerId();
    // The slot whose game state file was written last, or 0 when no slot has one.
    int GetLastSavedPlayerId() const;

    int GetPlayerId() const { return playerId; }
    const std::string& GetPlayerName() const { return playerName; }
    int GetPlayerImageId() const { return playerImageId; }
    bool IsMaleImage() const { return playerImageId == MALE_IMAGE_ID; }
    bool UseOnlineGamingService() const { return useOnlineGamingService; }
    bool GetTryAutoConnectingToGamingService() const { return tryAutoConnectToGamingService == 1; }
    bool GetAllowChangingPlayerPortraitImage() const { return playerId == 3; }

    void SetPlayerName(const std::string& name) { playerName = name; }
    void SetPlayerImageId(int id) { playerImageId = id; }
    void TogglePlayerImage();
    void SetGooglePlayUserId(const std::string& id) { googlePlayUserId = id; }
    void SetContinueInfo(const std::string& info) { continueInfo = info; }
    // Always the empty text: the continue line comes from the game state file.
    std::string GetContinueInfo();

    void SetDefaultsForNewPlayer(int forPlayerId);
    void IncreaseDeathsCounter() { ++deathsCounter; }
    void BeginUpdatingPlayTime();
    void IncreaseCurrentPlayerPlayTime();

    void SaveCurrentPlayerProfile();
    void SaveCurrentPlayerData();
    int LoadPlayerData(int forPlayerId);
    bool GetPlayerProfileFileExists(int forPlayerId) const;
    std::string GetPlayerProfileFileExistText(int forPlayerId) const;
    // The full path of a slot's file, for the log and the developer listing.
    std::string GetSaveFilePath(int forPlayerId, std::string_view packetName) const;

    void ChangePlayerInMainMenu(int newPlayerId);
    void UpdatePlayerName();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnConnectedToGamingService();
    void OnDisconnectedGamingService();
    Engine::DataFolder* Folder() const;
    Engine::Prefs* StoredPreferences() const;

    float begunUpdatingPlayTime = 0;
    bool isSaving = false;
};

}  // namespace TarnwickGame
