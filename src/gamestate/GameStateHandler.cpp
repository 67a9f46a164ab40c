/*
 * Turns the engine's callbacks into the life of a game. Start begins the set-up, Update and the
 * pause and quit callbacks decide when a save happens, and OnEnable and OnDisable connect the
 * events that end a game. Two fields steer most of this: playState, since the saves asked for by
 * Update, pausing and quitting happen only while it is GAMESTATE_PLAYING, and isMainmenu, which
 * keeps the menu's instance from setting up a game or listening for its end. The other methods are
 * helpers for preferences, save file names and messages, and they differ in whether a missing part
 * throws, logs or yields a fallback.
 */
#include "gamestate/GameStateHandler.h"

#include "camp/ShelterHandler.h"
#include "core/DebugHandler.h"
#include "core/GameDifficulty.h"
#include "core/GameTimeTicks.h"
#include "core/MultipleRemaining.h"
#include "core/SaveDataArray.h"
#include "engine/Context.h"
#include "engine/DataFolder.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "gamestate/GameStateValidator.h"
#include "gamestate/PlayerProfile.h"
#include "gamestate/PlayerSelectedStartingGear.h"
#include "gamestate/SpecialCraftingRecipes.h"
#include "gamestate/Version.h"
#include "inventory/InventoryHandler.h"
#include "outcomes/HighscoreHandler.h"
#include "presentation/IntroPlayer.h"
#include "wildlife/AIDirector.h"
#include "world/MoveToLocationHandler.h"
#include "world/NextLocationGenerator.h"
#include "world/NextLocationPath.h"
#include "world/ScenarioHandler.h"

namespace TarnwickGame {

namespace {

// Any component of the registered type in the tree; used for instances whose class this
// controller does not depend on.
bool TreeHolds(const Engine::SceneObject& object, const Engine::TypeRegistry& types,
               const Engine::TypeInfoBase& wanted) {
    // The object's own components are checked before its children, depth first, and the search
    // stops at the first hit. The match is by identity of the registered type record, so the
    // caller must pass the record held by this same registry.
    for (auto& component : object.Components()) {
        if (types.TypeOf(*component) == &wanted) {
            return true;
        }
    }
    for (auto& child : object.Children()) {
        if (TreeHolds(*child, types, wanted)) {
            return true;
        }
    }
    return false;
}

// Second part of the registration, called at the end of Reflect. A field or method added to the
// class has to be entered in one of the two functions before it can be found by its name.
void ReflectSavingAndSetup(Engine::TypeInfo<GameStateHandler>& type) {
    using H = GameStateHandler;
    type.Field("nextLocationGenerator", &H::nextLocationGenerator);
    type.Field("scenarioHandler", &H::scenarioHandler);
    type.Field("locationHandler", &H::locationHandler);
    type.Field("highscoreHandler", &H::highscoreHandler);
    type.Field("version", &H::version);
    type.Field("gameStateValidator", &H::gameStateValidator);
    type.Field("nextLocationPathA", &H::nextLocationPathA);
    type.Field("nextLocationPathB", &H::nextLocationPathB);
    type.Field("debugHandler", &H::debugHandler);

    type.Method("TrySaveGame", &H::TrySaveGame);
    type.Method("LoadGameFromFile", &H::LoadGameFromFile);
    type.Method("LoadContinueInfo", &H::LoadContinueInfo);
    type.Method("CheckIfNewGame", &H::CheckIfNewGame);
    type.Method("NewScenario", &H::NewScenario);
    type.Method("LoadScenario", &H::LoadScenario);
    type.Method("SetupDifficulty", &H::SetupDifficulty);
    type.Method("SetupScenario", &H::SetupScenario);
    type.Method("SetupPrimaryStartingGear", &H::SetupPrimaryStartingGear);
    type.Method("SetupSecondaryStartingGear", &H::SetupSecondaryStartingGear);
    type.Method("SetupPlayerSelectedStartingGear", &H::SetupPlayerSelectedStartingGear);
    type.Method("SetupAIDirector", &H::SetupAIDirector);
    type.Method("SetupRemainingCount", &H::SetupRemainingCount);
    type.Method("SetupInventory", &H::SetupInventory);
    type.Method("SetupCrafting", &H::SetupCrafting);
    type.Method("SetupAreaMap", &H::SetupAreaMap);
    type.Method("SetupShelter", &H::SetupShelter);
    type.Method("ShowIntroScreen", &H::ShowIntroScreen);
    type.Method("HideIntroScreen", &H::HideIntroScreen);
    type.Method("PlayIntro", &H::PlayIntro);
    type.Method("AfterScenarioSetup", &H::AfterScenarioSetup);
    type.Method("PopulateLocationAfterLoadGame", &H::PopulateLocationAfterLoadGame);
    type.Method("IncreaseRemainingStartingGear", &H::IncreaseRemainingStartingGear);
    type.Method("HandleGameOver", &H::HandleGameOver);

    type.Raises("CompletedScenarioSetup");
    type.Raises("GameOver");
    type.Raises("GameSaveFailed", Engine::RaiseMode::ListenerOptional);
    type.Raises("WonGameOnCamperDifficulty", Engine::RaiseMode::ListenerOptional);
    type.Raises("WonGameOnSurvivorDifficulty", Engine::RaiseMode::ListenerOptional);
    type.Raises("WonGameOnExtremeDifficulty", Engine::RaiseMode::ListenerOptional);
    // These six names must stay in step with the Listen calls in OnEnable and the StopListening
    // calls in OnDisable.
    type.Listens("eventDeathByConditionZero");
    type.Listens("eventDeathByHydration");
    type.Listens("eventDeathByBodyHeat");
    type.Listens("eventDeathByVenom");
    type.Listens("EventSurvivedGameByTravelingToSafety");
    type.Listens("EventSurvivedGameByHelicopterRescue");
}

}  // namespace

void GameStateHandler::Reflect(Engine::TypeInfo<GameStateHandler>& type) {
    type.Field("saveDataHandler", &GameStateHandler::saveDataHandler);
    type.Field("aiDirector", &GameStateHandler::aiDirector);
    type.Field("inventoryHandler", &GameStateHandler::inventoryHandler);
    type.Field("victoryScreenGO", &GameStateHandler::victoryScreenGO);
    type.Field("loadingScreenGO", &GameStateHandler::loadingScreenGO);
    type.Field("deathByPoisonGO", &GameStateHandler::deathByPoisonGO);
    type.Field("deathByConditionZeroGO", &GameStateHandler::deathByConditionZeroGO);
    type.Field("deathByDehydrationGO", &GameStateHandler::deathByDehydrationGO);
    type.Field("deathByBodyheatZeroGO", &GameStateHandler::deathByBodyheatZeroGO);
    type.Field("primaryStartingGear", &GameStateHandler::primaryStartingGear);
    type.Field("secondaryStartingGear", &GameStateHandler::secondaryStartingGear);
    type.Field("isMainmenu", &GameStateHandler::isMainmenu);
    type.Field("gametime", &GameStateHandler::gametime);
    type.Field("failToLoadGameGO", &GameStateHandler::failToLoadGameGO);
    type.Field("errorMessage", &GameStateHandler::errorMessage);
    type.Field("gameDifficulty", &GameStateHandler::gameDifficulty);
    type.Field("shelterHandler", &GameStateHandler::shelterHandler);
    type.Field("introPlayer", &GameStateHandler::introPlayer);
    type.Field("areaMap", &GameStateHandler::areaMap);
    type.Field("craftingRecipesBasedOnStartingGear",
               &GameStateHandler::craftingRecipesBasedOnStartingGear);
    type.Field("loadgameErrorMessage", &GameStateHandler::loadgameErrorMessage);
    type.Field("continueinfo", &GameStateHandler::continueinfo);
    type.Field("canContinue", &GameStateHandler::canContinue);
    type.Field("isSavingGame", &GameStateHandler::isSavingGame);
    type.Field("autoSaveIsEnabled", &GameStateHandler::autoSaveIsEnabled);
    type.Field("nextAutoSaveTime", &GameStateHandler::nextAutoSaveTime);
    type.Field("secondsBetweenAutoSaves", &GameStateHandler::secondsBetweenAutoSaves);
    type.Field("daysSurvived", &GameStateHandler::daysSurvived);
    type.Field("milesTraveled", &GameStateHandler::milesTraveled);
    type.Field("milesFromSafety", &GameStateHandler::milesFromSafety);
    type.Field("gametimeseconds", &GameStateHandler::gametimeseconds);
    type.Field("playState", &GameStateHandler::playState);
    type.Field("gameoverState", &GameStateHandler::gameoverState);

    type.Method("SetPlayStateIsPlaying", &GameStateHandler::SetPlayStateIsPlaying);
    type.Method("BeginGameTime", &GameStateHandler::BeginGameTime);
    type.Method("SetupAutoSave", &GameStateHandler::SetupAutoSave);
    type.Method("EnableAutoSave", &GameStateHandler::EnableAutoSave);
    type.Method("SetErrorMessage", &GameStateHandler::SetErrorMessage);
    ReflectSavingAndSetup(type);
}

// A missing profile is only logged here and the scene goes on. The first step that needs a save
// file name is where it becomes an exception, in GetSaveFileName.
void GameStateHandler::Awake() {
    if (!HasPlayerProfile()) {
        Logger().Error(PLAYER_PROFILE_MISSING, &Object());
    }
}

// The profile type is looked up by its registered name, and an unregistered type counts as no
// profile. The persistent scene is searched first because a profile carried over from the menu
// lives there; the active scene is the second choice, and there may be none.
bool GameStateHandler::HasPlayerProfile() const {
    Engine::Context& ctx = Ctx();
    const Engine::TypeInfoBase* profileType = ctx.Types().Find("PlayerProfile");
    if (!profileType) {
        return false;
    }
    if (TreeHolds(ctx.PersistentScene().Root(), ctx.Types(), *profileType)) {
        return true;
    }
    Engine::Scene* active = ctx.ActiveScene();
    return active && TreeHolds(active->Root(), ctx.Types(), *profileType);
}

// May return null after logging, so callers have to check the result before reading a key.
Engine::Prefs* GameStateHandler::StoredPreferences() const {
    Engine::Prefs* prefs = Ctx().Service<Engine::Prefs>();
    if (!prefs) {
        Logger().Error(Name() + " cannot reach the stored preferences", &Object());
    }
    return prefs;
}

// Three cases end in the error and DIFFICULTY_NOT_SET: no preferences service, no stored key, and
// a stored number that fails validation. A stored 20 is returned as it is, while 25 is not a level
// and gives -1. The preferences are read afresh on each call, so the three level queries below
// follow a changed choice at once, and all of them answer false when no valid level is stored.
int GameStateHandler::GetStartingDifficulty() const {
    Engine::Prefs* prefs = StoredPreferences();
    if (prefs && prefs->HasKey(PREFS_STARTING_DIFFICULTY)) {
        const int stored = prefs->GetInt(PREFS_STARTING_DIFFICULTY);
        if (GameDifficulty::ValidateDifficultyLevel(stored)) {
            return stored;
        }
    }
    Logger().Error("no starting difficulty, this ain't right", &Object());
    return GameDifficulty::DIFFICULTY_NOT_SET;
}

bool GameStateHandler::IsCamperStartingDifficulty() const {
    return GetStartingDifficulty() == GameDifficulty::DIFFICULTY_LEVEL_CAMPER;
}

bool GameStateHandler::IsSurvivorStartingDifficulty() const {
    return GetStartingDifficulty() == GameDifficulty::DIFFICULTY_LEVEL_SURVIVOR;
}

bool GameStateHandler::IsExtremeStartingDifficulty() const {
    return GetStartingDifficulty() == GameDifficulty::DIFFICULTY_LEVEL_EXTREME;
}

// A missing key gives -1 without an error from this method. A stored number is returned unchecked,
// so the caller has to find out whether such a scenario exists.
int GameStateHandler::GetNewGameScenarioId() const {
    Engine::Prefs* prefs = StoredPreferences();
    if (!prefs || !prefs->HasKey(PREFS_NEW_GAME_SCENARIOID)) {
        return -1;
    }
    return prefs->GetInt(PREFS_NEW_GAME_SCENARIOID);
}

// Throws instead of logging, because a game without its clock could not run. It only lifts the
// pause and leaves the counted time alone.
void GameStateHandler::BeginGameTime() {
    if (!gametime) {
        throw Engine::Error(Name() + " has no gametime to start");
    }
    gametime->paused = false;
}

// Turns autosaving on and puts the first save a full interval ahead: called 120 seconds after
// startup with the default 600, it sets the deadline to 720. EnableAutoSave only sets the flag, so
// if the deadline is still 0, the next Update during play saves immediately.
void GameStateHandler::SetupAutoSave() {
    autoSaveIsEnabled = true;
    // The deadline is in real time, not game time, so pausing the game clock does not postpone it.
    nextAutoSaveTime = static_cast<float>(Clock().realtimeSinceStartup) + secondsBetweenAutoSaves;
}

// The two failures differ: without a saveDataHandler this throws, while an unknown name gives a
// warning and null, which the caller must check.
MultipleRemaining* GameStateHandler::GetRemainingInSaveDataArrayByName(
    const std::string& remainingGOName) {
    if (!saveDataHandler) {
        throw Engine::Error(Name() + " has no saveDataHandler to look up " + remainingGOName);
    }
    MultipleRemaining* found = saveDataHandler->FindByName(remainingGOName);
    if (!found) {
        Logger().Warning("no counter in the saved set is named: " + remainingGOName, &Object());
    }
    return found;
}

// The message is logged first, so it is kept even when the scene lacks the widgets. The text is
// set before the screen is activated, so the screen does not appear with an older message. Either
// reference may be missing without stopping the other step.
void GameStateHandler::SetErrorMessage(const std::string& msg) {
    const std::string shown = "Error: " + msg;
    Logger().Error(shown, &Object());
    if (errorMessage) {
        errorMessage->SetText(shown);
    } else {
        LogMissing("errorMessage");
    }
    if (failToLoadGameGO) {
        failToLoadGameGO->SetActive(true);
    } else {
        LogMissing("failToLoadGameGO");
    }
}

// ---- Save files ----

Engine::DataFolder* GameStateHandler::Folder() const {
    Engine::DataFolder* folder = Ctx().Service<Engine::DataFolder>();
    if (!folder) {
        Logger().Error(Name() + " cannot reach the data folder", &Object());
    }
    return folder;
}

// The name is built from the current player's id on each call, so it follows a change of player
// and keeps the players' files apart. Without a profile there is no id to use, hence the
// exception; callers that may run without one, such as OnApplicationQuit, check first.
std::string GameStateHandler::GetSaveFileName(const std::string& packetName) const {
    PlayerProfile* profile = PlayerProfile::Instance(Ctx());
    if (!profile) {
        throw Engine::Error("no player profile, so no save file for " + packetName);
    }
    return PlayerProfile::SaveFileName(profile->GetPlayerId(), packetName);
}

// Without a data folder the result is the bare file name, not a full path. A missing profile still
// throws, since the name is worked out first.
std::string GameStateHandler::GetSavePath(const std::string& packetName) const {
    const std::string name = GetSaveFileName(packetName);
    Engine::DataFolder* folder = Folder();
    return folder ? folder->PathOf(name).string() : name;
}

// A message goes either to the debug console or to the log, not to both. The warning and error
// variants below follow the same rule at their own level.
void GameStateHandler::ShowDebug(const std::string& msg) {
    if (debugHandler) {
        debugHandler->ShowMessage(msg);
    } else {
        Logger().Info(msg, &Object());
    }
}

void GameStateHandler::ShowDebugWarning(const std::string& msg) {
    if (debugHandler) {
        debugHandler->ShowWarning(msg);
    } else {
        Logger().Warning(msg, &Object());
    }
}

void GameStateHandler::ShowDebugError(const std::string& msg) {
    if (debugHandler) {
        debugHandler->ShowError(msg);
    } else {
        Logger().Error(msg, &Object());
    }
}

// ---- The continue line of the main menu ----

std::string GameStateHandler::GetDifficultyText(int difficulty) {
    // A number outside the three levels, such as the -1 for an unset difficulty, gives the dots,
    // so the caller gets text to show in every case.
    switch (difficulty) {
        case GameDifficulty::DIFFICULTY_LEVEL_CAMPER:
            return "已准备好";
        case GameDifficulty::DIFFICULTY_LEVEL_SURVIVOR:
            return "幸存者";
        case GameDifficulty::DIFFICULTY_LEVEL_EXTREME:
            return "极端";
        default:
            return "...";
    }
}

// ---- Set-up ----

void GameStateHandler::Start() {
    if (!isMainmenu) {
        // Every component of the scene has looked up its references by now.
        CheckIfNewGame();
    }
}

// ---- While playing ----

void GameStateHandler::Update() {
    // A save every few minutes of play, so that a crash or a dead battery loses little.
    if (autoSaveIsEnabled && playState == GAMESTATE_PLAYING &&
        Clock().realtimeSinceStartup >= nextAutoSaveTime) {
        // The next deadline is set before the save is tried, so a save that fails waits a whole
        // interval instead of being tried again on each frame. It counts from now, not from the
        // missed deadline: if 720 was due but the frame comes at 900, the next save is due at
        // 1500, with no burst of saves to catch up.
        nextAutoSaveTime =
            static_cast<float>(Clock().realtimeSinceStartup) + secondsBetweenAutoSaves;
        TrySaveGame();
    }
    // Comes after the save above, so the frame is requested for the new deadline and not for the
    // one just used up.
    if (autoSaveIsEnabled && playState == GAMESTATE_PLAYING) {
        WantFrameAt(nextAutoSaveTime);
    }
}

// Outside play both directions are ignored, so returning to the application does not start the
// clock of a game that is still being set up or is already over.
void GameStateHandler::OnApplicationPause(bool paused) {
    if (playState != GAMESTATE_PLAYING) {
        Logger().Info(std::string("application pause: ") + (paused ? "true" : "false"), &Object());
        Logger().Info("... but nevermind, game state is NOT playing", &Object());
        return;
    }
    if (paused) {
        // The clock stops before the save starts. The routine writes one file per frame, and game
        // time should not run on between them.
        if (gametime) {
            gametime->PauseTime();
        }
        TrySaveGame();
        Logger().Info("application paused", &Object());
    } else {
        if (gametime) {
            gametime->paused = false;
        }
        Logger().Info("application resume", &Object());
    }
}

void GameStateHandler::OnApplicationQuit() {
    // The profile is checked because building a save file name throws without one. The save is
    // written in one go, since no later frame can be counted on to finish a routine.
    if (playState == GAMESTATE_PLAYING && PlayerProfile::Instance(Ctx())) {
        saver.SaveGameStateNow();
    }
}

// ---- Listening for the end of a game ----

void GameStateHandler::OnEnable() {
    // The menu's instance has no game to end. OnDisable makes the same test, so listeners are
    // removed exactly where they were added.
    if (isMainmenu) {
        return;
    }
    Listen("eventDeathByVenom", &GameStateHandler::OnGameOverDeathByVenom);
    Listen("eventDeathByConditionZero", &GameStateHandler::OnEventDeathByConditionZero);
    Listen("eventDeathByHydration", &GameStateHandler::OnGameOverDeathByDehydration);
    Listen("eventDeathByBodyHeat", &GameStateHandler::OnGameOverDeathByHypothermia);
    Listen("EventSurvivedGameByTravelingToSafety", &GameStateHandler::OnTraveledToSafety);
    Listen("EventSurvivedGameByHelicopterRescue", &GameStateHandler::OnRescuedByHelicopter);
}

// Saving comes before the isMainmenu test, so an unfinished save is completed on either kind of
// instance. At most one of the two branches runs, and when the last save took effect and no
// routine is running, nothing is written.
void GameStateHandler::OnDisable() {
    if (saver.IsRoutineRunning()) {
        // The routine would go with the object's activity (a scene unloaded right after a game
        // ended, say); the files it has not written yet are written now, so no save is lost.
        Logger().Info("finishing the save before the controller is disabled", &Object());
        saver.SaveGameStateNow();
    } else if (!saver.LastFailure().empty() &&
               (playState == GAMESTATE_PLAYING || playState == GAMESTATE_GAMEOVER)) {
        // The player was told the save failed (the end of a game, a full disk); leaving the
        // screen is the next chance to write it. Only a game that was under way or ended.
        Logger().Info("trying the save that failed again before the controller is disabled",
                      &Object());
        saver.SaveGameStateNow();
    }
    if (isMainmenu) {
        return;
    }
    // Each event must be paired here with the same handler as in OnEnable, or that listener would
    // stay behind after the controller is disabled.
    StopListening("eventDeathByVenom", &GameStateHandler::OnGameOverDeathByVenom);
    StopListening("eventDeathByConditionZero", &GameStateHandler::OnEventDeathByConditionZero);
    StopListening("eventDeathByHydration", &GameStateHandler::OnGameOverDeathByDehydration);
    StopListening("eventDeathByBodyHeat", &GameStateHandler::OnGameOverDeathByHypothermia);
    StopListening("EventSurvivedGameByTravelingToSafety", &GameStateHandler::OnTraveledToSafety);
    StopListening("EventSurvivedGameByHelicopterRescue", &GameStateHandler::OnRescuedByHelicopter);
}

}  // namespace TarnwickGame
