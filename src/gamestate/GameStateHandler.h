#pragma once
// The game controller of the survival scene: whether a game is running or over and how it ended,
// the scene's references to the other controllers, and the choices the main menu left in the
// stored preferences. The main menu holds an instance too (isMainmenu), only for its continue
// button. It decides when a game is set up, saved, loaded and ended; the work itself is done by
// GameSetup, GameSaver, GameLoader, ContinueInfo and GameEnding, each on this component's fields.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"
#include "gamestate/ContinueInfo.h"
#include "gamestate/GameEnding.h"
#include "gamestate/GameLoader.h"
#include "gamestate/GameSaver.h"
#include "gamestate/GameSetup.h"
#include "gamestate/GameStatePacket.h"
#include "gamestate/RemainingSavePacket.h"

namespace Engine {
class DataFolder;
class Prefs;
class SceneObject;
class Text;
}  // namespace Engine

namespace TarnwickGame {

class AIDirector;
class AnalyticsHandler;
class DebugHandler;
class GameDifficulty;
class GameStateValidator;
class GameTimeTicks;
class HighscoreHandler;
class IntroPlayer;
class InventoryHandler;
class MoveToLocationHandler;
class MultipleRemaining;
class NextLocationGenerator;
class NextLocationPath;
class PlayerSelectedStartingGear;
class SaveDataArray;
class ScenarioHandler;
class ShelterHandler;
class SpecialCraftingRecipes;
class Version;

class GameStateHandler : public Engine::Component {
public:
    static constexpr int GAMESTATE_INIT = 0;
    static constexpr int GAMESTATE_PLAYING = 1;
    static constexpr int GAMESTATE_GAMEOVER = 2;
    static constexpr int GAMEOVER_WON_BY_REACHINGSAFETY = 100;
    static constexpr int GAMEOVER_WON_BY_HELICOPTERRESCUE = 101;
    static constexpr int GAMEOVER_LOST_BY_DEHYDRATION = 1;
    static constexpr int GAMEOVER_LOST_BY_CONDITION_ZERO = 2;
    static constexpr int GAMEOVER_LOST_BY_HYPOTHERMIA = 3;
    static constexpr int GAMEOVER_LOST_BY_STARVATION = 4;
    static constexpr int GAMEOVER_LOST_BY_VENOM = 5;
    static constexpr int GAMEOVER_NOT_OVER = -1;

    // The main menu's hand-over to the survival scene.
    static constexpr const char* PREFS_IS_NEW_GAME_SELECTED = "is_new_game_selected";
    static constexpr const char* PREFS_NEW_GAME_SCENARIOID = "new_game_scenarioid";
    static constexpr const char* PREFS_STARTING_DIFFICULTY = "starting_difficulty";

    static constexpr const char* PLAYER_PROFILE_MISSING =
        "player profile should not be null, try loading game via intro scene";

    // Design-time references. Those whose controllers are not part of the game yet are held here
    // so that the scene wiring and the set-up steps can grow around them; each is bound in
    // Reflect once its type exists.
    AnalyticsHandler* analytics = nullptr;
    SaveDataArray* saveDataHandler = nullptr;
    InventoryHandler* inventoryHandler = nullptr;
    NextLocationGenerator* nextLocationGenerator = nullptr;
    ScenarioHandler* scenarioHandler = nullptr;
    AIDirector* aiDirector = nullptr;
    ShelterHandler* shelterHandler = nullptr;
    MoveToLocationHandler* locationHandler = nullptr;
    Engine::SceneObject* victoryScreenGO = nullptr;
    Engine::SceneObject* loadingScreenGO = nullptr;
    Engine::SceneObject* deathByPoisonGO = nullptr;
    Engine::SceneObject* deathByConditionZeroGO = nullptr;
    Engine::SceneObject* deathByDehydrationGO = nullptr;
    Engine::SceneObject* deathByBodyheatZeroGO = nullptr;
    HighscoreHandler* highscoreHandler = nullptr;
    PlayerSelectedStartingGear* primaryStartingGear = nullptr;
    PlayerSelectedStartingGear* secondaryStartingGear = nullptr;
    Version* version = nullptr;
    bool isMainmenu = false;
    GameTimeTicks* gametime = nullptr;
    Engine::SceneObject* failToLoadGameGO = nullptr;
    Engine::Text* errorMessage = nullptr;
    GameDifficulty* gameDifficulty = nullptr;
    IntroPlayer* introPlayer = nullptr;
    MultipleRemaining* areaMap = nullptr;
    SpecialCraftingRecipes* craftingRecipesBasedOnStartingGear = nullptr;
    GameStateValidator* gameStateValidator = nullptr;
    std::string loadgameErrorMessage;
    std::string continueinfo;
    bool canContinue = false;
    bool continueSaveDamaged = false;  // the current slot's save exists but cannot be read
    NextLocationPath* nextLocationPathA = nullptr;
    NextLocationPath* nextLocationPathB = nullptr;
    DebugHandler* debugHandler = nullptr;
    bool isSavingGame = false;
    bool autoSaveIsEnabled = false;
    float nextAutoSaveTime = 0;
    float secondsBetweenAutoSaves = 600;
    MultipleRemaining* daysSurvived = nullptr;
    MultipleRemaining* milesTraveled = nullptr;
    MultipleRemaining* milesFromSafety = nullptr;
    MultipleRemaining* gametimeseconds = nullptr;
    int playState = GAMESTATE_INIT;
    int gameoverState = GAMEOVER_NOT_OVER;

    static void Reflect(Engine::TypeInfo<GameStateHandler>& type);

    bool GetIsGameStatePlaying() const { return playState == GAMESTATE_PLAYING; }
    bool GetIsGameOver() const { return playState == GAMESTATE_GAMEOVER; }
    int GetGameOverReason() const { return gameoverState; }
    bool GetWonGame() const { return WonByReachingSafety() || WonByHelicopterRescue(); }
    bool WonByReachingSafety() const { return gameoverState == GAMEOVER_WON_BY_REACHINGSAFETY; }
    bool WonByHelicopterRescue() const { return gameoverState == GAMEOVER_WON_BY_HELICOPTERRESCUE; }
    bool LostBecauseOfDehydration() const { return gameoverState == GAMEOVER_LOST_BY_DEHYDRATION; }
    bool LostBecauseOfInjuries() const { return gameoverState == GAMEOVER_LOST_BY_CONDITION_ZERO; }
    bool LostBecauseOfHypothermia() const { return gameoverState == GAMEOVER_LOST_BY_HYPOTHERMIA; }

    // The level the main menu chose: 10, 20 or 30, else -1 (also when nothing was stored).
    int GetStartingDifficulty() const;
    bool IsCamperStartingDifficulty() const;
    bool IsSurvivorStartingDifficulty() const;
    bool IsExtremeStartingDifficulty() const;
    // The scenario the main menu chose, or -1 when none was stored.
    int GetNewGameScenarioId() const;

    void SetPlayStateIsPlaying() { playState = GAMESTATE_PLAYING; }
    void BeginGameTime();
    void SetupAutoSave();
    void EnableAutoSave() { autoSaveIsEnabled = true; }
    // The first counter of the saved set whose scene object has exactly this name; none, with a
    // warning naming it, when there is no such counter.
    MultipleRemaining* GetRemainingInSaveDataArrayByName(const std::string& remainingGOName);

    // The one way a set-up or loading failure reaches the player: the error screen.
    void SetErrorMessage(const std::string& msg);

    // Save files of the current player: the full path, and the name inside the data folder.
    std::string GetSavePath(const std::string& packetName) const;
    std::string GetLoadPath(const std::string& packetName) const { return GetSavePath(packetName); }
    std::string GetSaveFileName(const std::string& packetName) const;

    // Saving (GameSaver). The one entry: starts the save routine unless one is running, and
    // then saves again once it has finished. The three files of a save take effect as one.
    void TrySaveGame() { saver.TrySaveGame(); }
    // The whole save at once, without waiting for frames (the application quits).
    void SaveGameStateNow() { saver.SaveGameStateNow(); }
    // Why the last save failed, or empty when it took effect.
    const std::string& GetLastSaveFailure() const { return saver.LastFailure(); }
    // At the end of a game: the profile and scores written meanwhile join the game's save.
    void CollectSlotFiles(bool open) { saver.CollectSlotFiles(open); }
    // The save routine: one file per frame; clears isSavingGame at its end or when a write fails.
    void SaveGameState() { saver.SaveGameState(); }
    // The record the game state file gets now.
    GameStatePacket MakeGameStatePacket() const { return saver.MakeGameStatePacket(); }
    const std::vector<RemainingSavePacket>& GetSavePackets() const {
        return saver.GetSavePackets();
    }

    // Loading (GameLoader).
    bool LoadGameFromFile() { return GameLoader(*this).LoadGameFromFile(); }
    bool LoadGameStateDataFromFile() { return GameLoader(*this).LoadGameStateDataFromFile(); }
    bool LoadMultipleRemainingDataFromFile() {
        return GameLoader(*this).LoadMultipleRemainingDataFromFile();
    }
    bool LoadNextLocationsDataFromFile() {
        return GameLoader(*this).LoadNextLocationsDataFromFile();
    }
    bool ValidateGameStatePacket(const GameStatePacket& packet) {
        return GameLoader(*this).ValidateGameStatePacket(packet);
    }
    void SetMultipleRemainingValueFromPacket(const RemainingSavePacket& packet) {
        GameLoader(*this).SetMultipleRemainingValueFromPacket(packet);
    }

    // The continue line of the main menu (ContinueInfo).
    bool LoadContinueInfo() { return ContinueInfo(*this).Load(); }
    const std::string& GetContinueInfo() const { return continueinfo; }
    bool GetCanContinue() const { return canContinue; }
    bool GetContinueSaveIsDamaged() const { return continueSaveDamaged; }
    SlotSave InspectSlotSave(int playerId) { return ContinueInfo(*this).Inspect(playerId); }
    static std::string GetDifficultyText(int difficulty);

    // Set-up of a new or loaded game, in the order other parts of the game rely on (GameSetup).
    void CheckIfNewGame() { GameSetup(*this).CheckIfNewGame(); }
    void NewScenario() { GameSetup(*this).NewScenario(); }
    void LoadScenario() { GameSetup(*this).LoadScenario(); }
    void SetupDifficulty() { GameSetup(*this).SetupDifficulty(); }
    void SetupScenario() { GameSetup(*this).SetupScenario(); }
    void SetupPrimaryStartingGear() { GameSetup(*this).SetupPrimaryStartingGear(); }
    void SetupSecondaryStartingGear() { GameSetup(*this).SetupSecondaryStartingGear(); }
    void SetupPlayerSelectedStartingGear() { GameSetup(*this).SetupPlayerSelectedStartingGear(); }
    void SetupAIDirector() { GameSetup(*this).SetupAIDirector(); }
    void SetupRemainingCount() { GameSetup(*this).SetupRemainingCount(); }
    void SetupInventory() { GameSetup(*this).SetupInventory(); }
    void SetupCrafting() { GameSetup(*this).SetupCrafting(); }
    void SetupAreaMap() { GameSetup(*this).SetupAreaMap(); }
    void SetupShelter() { GameSetup(*this).SetupShelter(); }
    void ShowIntroScreen() { GameSetup(*this).ShowIntroScreen(); }
    void HideIntroScreen() { GameSetup(*this).HideIntroScreen(); }
    void PlayIntro() { GameSetup(*this).PlayIntro(); }
    void AfterScenarioSetup() { GameSetup(*this).AfterScenarioSetup(); }
    void PopulateLocationAfterLoadGame() { GameSetup(*this).PopulateLocationAfterLoadGame(); }
    void IncreaseRemainingStartingGear(const std::string& name) {
        GameSetup(*this).IncreaseRemainingStartingGear(name);
    }

    // The end of a game (GameEnding); the six handlers answer the events that end it.
    void OnGameOverDeathByVenom() { GameEnding(*this).OnGameOverDeathByVenom(); }
    void OnEventDeathByConditionZero() { GameEnding(*this).OnEventDeathByConditionZero(); }
    void OnGameOverDeathByDehydration() { GameEnding(*this).OnGameOverDeathByDehydration(); }
    void OnGameOverDeathByHypothermia() { GameEnding(*this).OnGameOverDeathByHypothermia(); }
    void OnTraveledToSafety() { GameEnding(*this).OnTraveledToSafety(); }
    void OnRescuedByHelicopter() { GameEnding(*this).OnRescuedByHelicopter(); }
    void HandleGameOver() { GameEnding(*this).HandleGameOver(); }
    // Raises the victory's name, made of the scenario, the kind of victory and the level.
    void UnlockAchievements() { GameEnding(*this).UnlockAchievements(); }

    // Shared with the classes that do the work. The debug console when there is one, else the log.
    void ShowDebug(const std::string& msg);
    void ShowDebugError(const std::string& msg);
    void ShowDebugWarning(const std::string& msg);
    // The services, with an error logged when the context has none.
    Engine::DataFolder* Folder() const;
    Engine::Prefs* StoredPreferences() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // Whether the player profile that outlives scene loads is there. The survival scene opened
    // without the main menu has none, and saving will refuse.
    bool HasPlayerProfile() const;

    // The one helper with state of its own: a save in progress spans frames.
    GameSaver saver{*this};
};

}  // namespace TarnwickGame
