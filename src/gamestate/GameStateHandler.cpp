#include "gamestate/GameStateHandler.h"

#include "core/GameDifficulty.h"
#include "core/GameTimeTicks.h"
#include "core/MultipleRemaining.h"
#include "core/SaveDataArray.h"
#include "engine/Context.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "gamestate/PlayerSelectedStartingGear.h"
#include "gamestate/SpecialCraftingRecipes.h"
#include "inventory/InventoryHandler.h"
#include "presentation/IntroPlayer.h"
#include "wildlife/AIDirector.h"
// Saving, loading, set-up and the end of a game.
#include <algorithm>
#include <cctype>

#include "core/DebugHandler.h"
#include "engine/DataFolder.h"
#include "gamestate/GameStateValidator.h"
#include "gamestate/NextLocationSavePacket.h"
#include "gamestate/PlayerProfile.h"
#include "gamestate/SaveDataInitializer.h"
#include "gamestate/Version.h"
#include "outcomes/HighscoreHandler.h"
#include "world/MoveToLocationHandler.h"
#include "world/NextLocationGenerator.h"
#include "world/NextLocationPath.h"
#include "world/Scenario.h"
#include "world/ScenarioHandler.h"
#include "world/ScenarioLocation.h"

namespace TarnwickGame {

namespace {

// Any component of the registered type in the tree; used for instances whose class this
// controller does not depend on.
bool TreeHolds(const Engine::SceneObject& object, const Engine::TypeRegistry& types,
               const Engine::TypeInfoBase& wanted) {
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
    type.Raises("WonGameOnCamperDifficulty", Engine::RaiseMode::ListenerOptional);
    type.Raises("WonGameOnSurvivorDifficulty", Engine::RaiseMode::ListenerOptional);
    type.Raises("WonGameOnExtremeDifficulty", Engine::RaiseMode::ListenerOptional);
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

void GameStateHandler::Awake() {
    if (!HasPlayerProfile()) {
        Logger().Error(PLAYER_PROFILE_MISSING, &Object());
    }
}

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

Engine::Prefs* GameStateHandler::StoredPreferences() const {
    Engine::Prefs* prefs = Ctx().Service<Engine::Prefs>();
    if (!prefs) {
        Logger().Error(Name() + " cannot reach the stored preferences", &Object());
    }
    return prefs;
}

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

int GameStateHandler::GetNewGameScenarioId() const {
    Engine::Prefs* prefs = StoredPreferences();
    if (!prefs || !prefs->HasKey(PREFS_NEW_GAME_SCENARIOID)) {
        return -1;
    }
    return prefs->GetInt(PREFS_NEW_GAME_SCENARIOID);
}

void GameStateHandler::BeginGameTime() {
    if (!gametime) {
        throw Engine::Error(Name() + " has no gametime to start");
    }
    gametime->paused = false;
}

void GameStateHandler::SetupAutoSave() {
    autoSaveIsEnabled = true;
    nextAutoSaveTime = static_cast<float>(Clock().realtimeSinceStartup) + secondsBetweenAutoSaves;
}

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

std::string GameStateHandler::GetSaveFileName(const std::string& packetName) const {
    PlayerProfile* profile = PlayerProfile::Instance(Ctx());
    if (!profile) {
        throw Engine::Error("no player profile, so no save file for " + packetName);
    }
    return PlayerProfile::SaveFileName(profile->GetPlayerId(), packetName);
}

std::string GameStateHandler::GetSavePath(const std::string& packetName) const {
    const std::string name = GetSaveFileName(packetName);
    Engine::DataFolder* folder = Folder();
    return folder ? folder->PathOf(name).string() : name;
}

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

void GameStateHandler::TrySaveGame() {
    Logger().Info("### trying to save game ###", &Object());
    if (!PlayerProfile::Instance(Ctx())) {
        Logger().Warning("player profile is NULL - won't save anything now", &Object());
        return;
    }
    if (isSavingGame) {
        Logger().Info("...already saving game, so let's not doublesave", &Object());
        return;
    }
    isSavingGame = true;
    Logger().Info("...starting the save routine", &Object());
    SaveGameState();
}

void GameStateHandler::SaveGameState() {
    saveStep = 0;
    Logger().Info("...saving begun", &Object());
    saveRoutine = NextFrame([this] {
        if (!RunSaveStep("... save game state", &GameStateHandler::SaveGameStateDataToFile)) {
            return;
        }
        saveRoutine = NextFrame([this] {
            if (!RunSaveStep("... save multiple remaining",
                             &GameStateHandler::SaveMultipleRemainingDataToFile)) {
                return;
            }
            saveRoutine = NextFrame([this] {
                RunSaveStep("... next locations", &GameStateHandler::SaveNextLocationsDataToFile);
                saveRoutine = NextFrame([this] { FinishSaving(); });
            });
        });
    });
}

bool GameStateHandler::RunSaveStep(const char* what, void (GameStateHandler::*write)()) {
    Logger().Info(what, &Object());
    ++saveStep;
    try {
        (this->*write)();
        return true;
    } catch (const std::exception& error) {
        // The previous file is still whole (writes are atomic); a routine that stopped here with
        // the flag set would block every later save and the quit screen that waits for it.
        Logger().Error(std::string("saving failed, the save is abandoned: ") + error.what(),
                       &Object());
        saveRoutine = 0;
        isSavingGame = false;
        return false;
    }
}

void GameStateHandler::FinishSaving() {
    Logger().Info("### saving completed - let's mark 'issaving' to FALSE ###", &Object());
    saveRoutine = 0;
    isSavingGame = false;
}

void GameStateHandler::SaveGameStateNow() {
    if (saveRoutine) {
        Routine().Cancel(saveRoutine);
        saveRoutine = 0;
    } else {
        isSavingGame = true;
        saveStep = 0;
    }
    // Steps already done in earlier frames are not repeated.
    if (saveStep < 1 &&
        !RunSaveStep("... save game state", &GameStateHandler::SaveGameStateDataToFile)) {
        return;
    }
    if (saveStep < 2 && !RunSaveStep("... save multiple remaining",
                                     &GameStateHandler::SaveMultipleRemainingDataToFile)) {
        return;
    }
    if (saveStep < 3) {
        RunSaveStep("... next locations", &GameStateHandler::SaveNextLocationsDataToFile);
    }
    FinishSaving();
}

GameStatePacket GameStateHandler::MakeGameStatePacket() const {
    if (!scenarioHandler || !gameDifficulty) {
        throw Engine::Error(Name() + " needs scenarioHandler and gameDifficulty to save a game");
    }
    auto count = [this](MultipleRemaining* counter, const char* setting) {
        if (!counter) {
            throw Engine::Error(Name() + " has no " + setting + " to save");
        }
        return counter->GetRemainingCount();
    };
    GameStatePacket packet;
    packet.gameVersion = version ? version->GetVersionNumber() : Version::VERSION;
    packet.scenarioId = scenarioHandler->GetCurrentScenarioId();
    packet.scenarioCurrentLocationName = scenarioHandler->GetCurrentLocationSceneObjectName();
    packet.difficulty = gameDifficulty->GetCurrentDifficulty();
    packet.primaryStartingGearName =
        primaryStartingGear ? primaryStartingGear->GetStartingGearName() : std::string();
    packet.secondaryStartingGearName =
        secondaryStartingGear ? secondaryStartingGear->GetStartingGearName() : std::string();
    packet.playState = playState;
    packet.gameoverState = gameoverState;
    packet.daysSurvived = count(daysSurvived, "daysSurvived");
    packet.milesTraveled = count(milesTraveled, "milesTraveled");
    packet.milesFromSafety = count(milesFromSafety, "milesFromSafety");
    packet.gametimeseconds = count(gametimeseconds, "gametimeseconds");
    return packet;
}

void GameStateHandler::SaveGameStateDataToFile() {
    const std::string bytes = MakeGameStatePacket().Encode();
    Engine::DataFolder* folder = Folder();
    if (!folder) {
        throw Engine::Error("no data folder to save the game state in");
    }
    folder->Write(GetSaveFileName(SaveDataInitializer::FILENAME_GAME_STATE), bytes);
}

void GameStateHandler::SaveMultipleRemainingDataToFile() {
    if (!saveDataHandler) {
        throw Engine::Error(Name() + " has no saveDataHandler to save");
    }
    savePackets.clear();
    for (MultipleRemaining* counter : saveDataHandler->saveDataArray) {
        if (counter) {
            savePackets.push_back({counter->GetUniqueId(), counter->GetRemainingCount()});
        }
    }
    Engine::DataFolder* folder = Folder();
    if (!folder) {
        throw Engine::Error("no data folder to save the counters in");
    }
    folder->Write(GetSaveFileName(SaveDataInitializer::FILENAME_GAME_MULTIPLEREMAINING),
                  RemainingSavePacket::EncodeList(savePackets));
}

void GameStateHandler::SaveNextLocationsDataToFile() {
    try {
        if (!nextLocationPathA || !nextLocationPathB || !nextLocationPathA->IsGenerated() ||
            !nextLocationPathB->IsGenerated()) {
            return;
        }
        NextLocationSavePacket packet;
        packet.arriveToLocationNameA = nextLocationPathA->GetArriveToLocation()->Object().Name();
        packet.arriveToLocationNameB = nextLocationPathB->GetArriveToLocation()->Object().Name();
        Engine::DataFolder* folder = Folder();
        if (!folder) {
            throw Engine::Error("no data folder");
        }
        folder->Write(GetSaveFileName(SaveDataInitializer::FILENAME_GAME_NEXTLOCATION),
                      packet.Encode());
    } catch (const std::exception& error) {
        Logger().Warning(std::string("problem saving 'next locations' file: ") + error.what(),
                         &Object());
    }
}

// ---- Loading ----

bool GameStateHandler::LoadGameFromFile() {
    ShowDebug("- LOAD FROM FILE BEGINS -");
    if (!LoadGameStateDataFromFile()) {
        return false;
    }
    if (!LoadMultipleRemainingDataFromFile()) {
        return false;
    }
    if (LoadNextLocationsDataFromFile()) {
        ShowDebug("loaded next locations from file OK");
    } else {
        Logger().Warning("failed to load locations, but that's quite ok anyway", &Object());
        ShowDebugError("FAILED to load next locations from file");
        if (nextLocationGenerator) {
            nextLocationGenerator->GenerateNewPathsIfNeeded();
        } else {
            LogMissing("nextLocationGenerator");
        }
    }
    ShowDebug("- LOAD FROM FILE COMPLETED -");
    return true;
}

bool GameStateHandler::LoadGameStateDataFromFile() {
    Engine::DataFolder* folder = Folder();
    const std::string name = GetSaveFileName(SaveDataInitializer::FILENAME_GAME_STATE);
    const auto length = folder ? folder->Length(name) : std::nullopt;
    if (!length) {
        SetErrorMessage("gamestate file does not exist");
        return false;
    }
    if (*length == 0) {
        SetErrorMessage("gamestate file is empty or corrupted");
        return false;
    }
    try {
        const auto bytes = folder->Read(name);
        if (!bytes) {
            throw Engine::Error("cannot read " + name);
        }
        const GameStatePacket packet = GameStatePacket::Decode(*bytes);
        if (!ValidateGameStatePacket(packet)) {
            Logger().Warning("not valid game state package", &Object());
            throw Engine::Error("not valid game state package");
        }
        if (!scenarioHandler || !gameDifficulty) {
            throw Engine::Error(Name() + " needs scenarioHandler and gameDifficulty to load");
        }
        scenarioHandler->LoadScenario(packet.scenarioId);
        gameDifficulty->SetCurrentDifficulty(packet.difficulty);
        if (primaryStartingGear) {
            primaryStartingGear->SetStartingGearName(packet.primaryStartingGearName.value_or(""));
        }
        if (secondaryStartingGear) {
            secondaryStartingGear->SetStartingGearName(
                packet.secondaryStartingGearName.value_or(""));
        }
        scenarioHandler->SetCurrentLocationBySceneObjectName(
            packet.scenarioCurrentLocationName.value_or(""));
        playState = packet.playState;
        gameoverState = packet.gameoverState;
    } catch (const std::exception& error) {
        Logger().Warning(std::string("load game state from data file failed: ") + error.what(),
                         &Object());
        ShowDebugError("FAILED to load gamestate data from file");
        return false;
    }
    ShowDebug("loaded gamestate data from file OK");
    return true;
}

bool GameStateHandler::ValidateGameStatePacket(const GameStatePacket& packet) {
    if (!ScenarioHandler::IsValidScenarioId(packet.scenarioId)) {
        const std::string message = "not valid scenario id: " + std::to_string(packet.scenarioId);
        Logger().Warning(message, &Object());
        ShowDebugError(message);
        return false;
    }
    const std::string location = packet.scenarioCurrentLocationName.value_or("");
    if (!scenarioHandler ||
        !scenarioHandler->IsValidScenarioLocation(packet.scenarioId, location)) {
        Logger().Warning("not valid scenario location: " + std::to_string(packet.scenarioId),
                         &Object());
        ShowDebugError("not valid scenario location: " + location);
        return false;
    }
    return true;
}

bool GameStateHandler::LoadMultipleRemainingDataFromFile() {
    Engine::DataFolder* folder = Folder();
    const std::string name = GetSaveFileName(SaveDataInitializer::FILENAME_GAME_MULTIPLEREMAINING);
    const auto length = folder ? folder->Length(name) : std::nullopt;
    if (!length) {
        Logger().Error("multipleremaining data file does not exist, that's bad", &Object());
        return false;
    }
    if (*length == 0) {
        SetErrorMessage("multipleremaining file is empty or corrupted");
        return false;
    }
    try {
        const auto bytes = folder->Read(name);
        if (!bytes) {
            throw Engine::Error("cannot read " + name);
        }
        // Read whole before any counter changes, so a damaged file changes nothing.
        const std::vector<RemainingSavePacket> packets = RemainingSavePacket::DecodeList(*bytes);
        ShowDebug("...deserialized packet OK");
        if (!saveDataHandler) {
            throw Engine::Error(Name() + " has no saveDataHandler to load into");
        }
        for (const RemainingSavePacket& packet : packets) {
            SetMultipleRemainingValueFromPacket(packet);
        }
        ShowDebug("...remaining packets OK");
    } catch (const std::exception& error) {
        Logger().Warning(std::string("load multipleremeaining data file failed: ") + error.what(),
                         &Object());
        ShowDebugError("FAILED to load multipleremaining data from file");
        SetErrorMessage("FAILED to load multipleremaining data from file");
        return false;
    }
    ShowDebug("loaded multipleremaining data from file OK");
    return true;
}

void GameStateHandler::SetMultipleRemainingValueFromPacket(const RemainingSavePacket& packet) {
    const std::string id = packet.uniqueId.value_or("");
    for (MultipleRemaining* counter : saveDataHandler->saveDataArray) {
        if (counter && counter->GetUniqueId() == id) {
            // No counter goes below empty; a negative count can only come from a damaged file.
            counter->SetRemainingCountTo(std::max(0, packet.remainingCount));
            return;
        }
    }
    ShowDebugWarning("no counter in the saved set has the saved id: " + id);
}

bool GameStateHandler::LoadNextLocationsDataFromFile() {
    Engine::DataFolder* folder = Folder();
    const std::string name = GetSaveFileName(SaveDataInitializer::FILENAME_GAME_NEXTLOCATION);
    const auto bytes = folder ? folder->Read(name) : std::nullopt;
    if (!bytes) {
        return false;
    }
    NextLocationSavePacket packet;
    try {
        packet = NextLocationSavePacket::Decode(*bytes);
    } catch (const std::exception& error) {
        Logger().Warning(std::string("next locations file cannot be read: ") + error.what(),
                         &Object());
        return false;
    }
    if (!scenarioHandler || !nextLocationPathA || !nextLocationPathB) {
        Logger().Error(Name() + " needs scenarioHandler and both paths to load next locations",
                       &Object());
        return false;
    }
    ScenarioLocation* a =
        scenarioHandler->GetLocationBySceneObjectName(packet.arriveToLocationNameA.value_or(""));
    if (!a) {
        Logger().Error("PROBLEM LOADING PATH A from a file", &Object());
        return false;
    }
    nextLocationPathA->InitPath(a);
    ScenarioLocation* b =
        scenarioHandler->GetLocationBySceneObjectName(packet.arriveToLocationNameB.value_or(""));
    if (!b) {
        Logger().Error("PROBLEM LOADING PATH B from a file", &Object());
        return false;
    }
    nextLocationPathB->InitPath(b);
    return true;
}

// ---- The continue line of the main menu ----

std::string GameStateHandler::GetDifficultyText(int difficulty) {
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

bool GameStateHandler::LoadContinueInfo() {
    Logger().Info("--- loading continue information ---", &Object());
    canContinue = false;
    Engine::DataFolder* folder = Folder();
    if (!folder || !PlayerProfile::Instance(Ctx())) {
        return false;
    }
    const std::string name = GetSaveFileName(SaveDataInitializer::FILENAME_GAME_STATE);
    const auto length = folder->Length(name);
    if (!length) {
        Logger().Info("game state save file does not exist:" + folder->PathOf(name).string(),
                      &Object());
        return false;
    }
    if (*length == 0) {
        return false;
    }
    Logger().Info("...found packet!", &Object());
    Logger().Info("...deserializing: " + folder->PathOf(name).string(), &Object());
    GameStatePacket packet;
    try {
        const auto bytes = folder->Read(name);
        if (!bytes) {
            throw Engine::Error("cannot read " + name);
        }
        packet = GameStatePacket::Decode(*bytes);
    } catch (const std::exception& error) {
        Logger().Warning(std::string("saved game cannot be read: ") + error.what(), &Object());
        return false;
    }
    const std::string scenarioName =
        scenarioHandler ? scenarioHandler->GetScenarioNameByScenarioId(packet.scenarioId) : "---";
    std::string line = scenarioName + " / " + "天 " + std::to_string(packet.daysSurvived) + " / " +
                       std::to_string(packet.milesTraveled) + " 英里 / " +
                       GetDifficultyText(packet.difficulty);
    if (!GameDifficulty::ValidateDifficultyLevel(packet.difficulty)) {
        return false;
    }
    if (packet.playState == GAMESTATE_GAMEOVER) {
        line += " / 游戏结束";
        canContinue = false;
    } else {
        canContinue = true;
    }
    continueinfo = line;
    return true;
}

// ---- Set-up ----

void GameStateHandler::Start() {
    if (!isMainmenu) {
        // Every component of the scene has looked up its references by now.
        CheckIfNewGame();
    }
}

void GameStateHandler::CheckIfNewGame() {
    Engine::Prefs* prefs = StoredPreferences();
    if (!prefs || !prefs->HasKey(PREFS_IS_NEW_GAME_SELECTED)) {
        SetErrorMessage("cannot read the new game or continue choice from the stored preferences");
        return;
    }
    const double began = Clock().realtimeSinceStartup;
    if (prefs->GetInt(PREFS_IS_NEW_GAME_SELECTED) != 0) {
        NewScenario();
    } else {
        LoadScenario();
    }
    Logger().Info(
        "loaded game, took seconds: " + std::to_string(Clock().realtimeSinceStartup - began),
        &Object());
}

void GameStateHandler::NewScenario() {
    ShowIntroScreen();
    SetPlayStateIsPlaying();
    SetupDifficulty();
    SetupScenario();
    SetupPlayerSelectedStartingGear();
    SetupAIDirector();
    SetupRemainingCount();
    SetupInventory();
    SetupCrafting();
    SetupAreaMap();
    SetupShelter();
    PlayIntro();
    AfterScenarioSetup();
}

void GameStateHandler::LoadScenario() {
    HideIntroScreen();
    if (!LoadGameFromFile()) {
        // The game state file may have been read before the counter file failed: a play state
        // taken from it would let the next pause save design-time counts over the saved game.
        playState = GAMESTATE_INIT;
        SetErrorMessage("failed to load game file");
        return;
    }
    PopulateLocationAfterLoadGame();
    SetupInventory();
    SetupCrafting();
    SetupShelter();
    AfterScenarioSetup();
}

void GameStateHandler::SetupDifficulty() {
    const int level = GetStartingDifficulty();
    if (!GameDifficulty::ValidateDifficultyLevel(level)) {
        throw Engine::Error("cannot set difficulty - does not exist in 'setupdifficulty'");
    }
    if (!gameDifficulty) {
        throw Engine::Error(Name() + " has no gameDifficulty to set");
    }
    gameDifficulty->SetCurrentDifficulty(level);
}

void GameStateHandler::SetupScenario() {
    if (!scenarioHandler) {
        throw Engine::Error(Name() + " has no scenarioHandler to set up");
    }
    scenarioHandler->NewGame(GetNewGameScenarioId());
}

void GameStateHandler::SetupPrimaryStartingGear() {
    if (!primaryStartingGear) {
        LogMissing("primaryStartingGear");
        return;
    }
    primaryStartingGear->LoadStartingGear();
    // The analytics report of the chosen gear joins here once analytics is part of the game.
    primaryStartingGear->CheckIfUsingRandomGear();
    IncreaseRemainingStartingGear(primaryStartingGear->GetStartingGearName());
}

void GameStateHandler::SetupSecondaryStartingGear() {
    if (!secondaryStartingGear) {
        LogMissing("secondaryStartingGear");
        return;
    }
    secondaryStartingGear->LoadStartingGear();
    secondaryStartingGear->CheckIfUsingRandomGear();
    IncreaseRemainingStartingGear(secondaryStartingGear->GetStartingGearName());
}

void GameStateHandler::SetupPlayerSelectedStartingGear() {
    SetupPrimaryStartingGear();
    SetupSecondaryStartingGear();
}

void GameStateHandler::IncreaseRemainingStartingGear(const std::string& name) {
    if (name.empty() || name == "None" || name == PlayerSelectedStartingGear::NONE_GEAR_NAME) {
        return;
    }
    MultipleRemaining* gear = GetRemainingInSaveDataArrayByName(name);
    if (!gear) {
        ShowDebugWarning("no starting gear counter named: " + name);
        return;
    }
    gear->IncreaseRemainingCountBy(1);
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "water purification tablets" || lower == "duct tape") {
        gear->IncreaseRemainingCountBy(2);
    }
}

void GameStateHandler::SetupAIDirector() {
    if (!aiDirector) {
        throw Engine::Error(Name() + " has no aiDirector to start");
    }
    aiDirector->InitNewGame();
}

void GameStateHandler::SetupRemainingCount() {
    if (!saveDataHandler) {
        throw Engine::Error(Name() + " has no saveDataHandler to set up");
    }
    for (MultipleRemaining* counter : saveDataHandler->saveDataArray) {
        if (counter) {
            counter->SetupParent();
        }
    }
}

void GameStateHandler::SetupInventory() {
    if (!inventoryHandler) {
        LogMissing("inventoryHandler");
        return;
    }
    inventoryHandler->PopulateInventories();
}

void GameStateHandler::SetupCrafting() {
    if (craftingRecipesBasedOnStartingGear) {
        craftingRecipesBasedOnStartingGear->Populate();
    } else {
        LogMissing("craftingRecipesBasedOnStartingGear");
    }
}

void GameStateHandler::SetupAreaMap() {
    if (!areaMap) {
        LogMissing("areaMap");
        return;
    }
    areaMap->SetRemainingCountTo(0);
    Scenario* scenario = scenarioHandler ? scenarioHandler->GetCurrentScenario() : nullptr;
    if (gameDifficulty && gameDifficulty->IsCamperDifficulty() && scenario &&
        scenario->easyDifficultyHasAreaMap) {
        areaMap->SetRemainingCountTo(1);
    }
}

void GameStateHandler::SetupShelter() {
    // The location's shelter options are drawn here once shelters are part of the game.
}

void GameStateHandler::ShowIntroScreen() {
    if (introPlayer) {
        introPlayer->ShowIntroBackImmediately();
    }
}

void GameStateHandler::HideIntroScreen() {
    if (introPlayer) {
        introPlayer->HideIntroBackImmediately();
    }
}

void GameStateHandler::PlayIntro() {
    Scenario* scenario = scenarioHandler ? scenarioHandler->GetCurrentScenario() : nullptr;
    if (!introPlayer || !scenario) {
        Logger().Warning("no intro to play: introPlayer or the current scenario is missing",
                         &Object());
        return;
    }
    introPlayer->PlayIntro(*scenario);
}

void GameStateHandler::PopulateLocationAfterLoadGame() {
    if (!scenarioHandler) {
        throw Engine::Error(Name() + " has no scenarioHandler to populate the location");
    }
    scenarioHandler->PopulateLocationAfterLoadingGame();
}

void GameStateHandler::AfterScenarioSetup() {
    SetupAutoSave();
    BeginGameTime();
    Bus().Raise("CompletedScenarioSetup");
    if (loadingScreenGO) {
        loadingScreenGO->SetActive(false);
    }
    if (gameStateValidator) {
        gameStateValidator->ValidateDifficulty();
        gameStateValidator->ValidateCurrentLocation();
    } else {
        LogMissing("gameStateValidator");
    }
    Logger().Info("--- after completed scenario setup ---", &Object());
}

// ---- While playing ----

void GameStateHandler::Update() {
    // A save every few minutes of play, so that a crash or a dead battery loses little.
    if (autoSaveIsEnabled && playState == GAMESTATE_PLAYING &&
        Clock().realtimeSinceStartup >= nextAutoSaveTime) {
        nextAutoSaveTime =
            static_cast<float>(Clock().realtimeSinceStartup) + secondsBetweenAutoSaves;
        TrySaveGame();
    }
}

void GameStateHandler::OnApplicationPause(bool paused) {
    if (playState != GAMESTATE_PLAYING) {
        Logger().Info(std::string("application pause: ") + (paused ? "true" : "false"), &Object());
        Logger().Info("... but nevermind, game state is NOT playing", &Object());
        return;
    }
    if (paused) {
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
    if (playState == GAMESTATE_PLAYING && PlayerProfile::Instance(Ctx())) {
        SaveGameStateNow();
    }
}

// ---- The end of a game ----

void GameStateHandler::OnEnable() {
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

void GameStateHandler::OnDisable() {
    if (saveRoutine) {
        // The routine would go with the object's activity (a scene unloaded right after a game
        // ended, say); the files it has not written yet are written now, so no save is lost.
        Logger().Info("finishing the save before the controller is disabled", &Object());
        SaveGameStateNow();
    }
    if (isMainmenu) {
        return;
    }
    StopListening("eventDeathByVenom", &GameStateHandler::OnGameOverDeathByVenom);
    StopListening("eventDeathByConditionZero", &GameStateHandler::OnEventDeathByConditionZero);
    StopListening("eventDeathByHydration", &GameStateHandler::OnGameOverDeathByDehydration);
    StopListening("eventDeathByBodyHeat", &GameStateHandler::OnGameOverDeathByHypothermia);
    StopListening("EventSurvivedGameByTravelingToSafety", &GameStateHandler::OnTraveledToSafety);
    StopListening("EventSurvivedGameByHelicopterRescue", &GameStateHandler::OnRescuedByHelicopter);
}

void GameStateHandler::ShowDeathScreen(Engine::SceneObject* screen, const char* setting) {
    if (screen) {
        screen->SetActive(true);
    } else {
        LogMissing(setting);
    }
}

void GameStateHandler::OnGameOverDeathByVenom() {
    ShowDeathScreen(deathByPoisonGO, "deathByPoisonGO");
    gameoverState = GAMEOVER_LOST_BY_VENOM;
    HandleGameOver();
}

void GameStateHandler::OnEventDeathByConditionZero() {
    ShowDeathScreen(deathByConditionZeroGO, "deathByConditionZeroGO");
    gameoverState = GAMEOVER_LOST_BY_CONDITION_ZERO;
    HandleGameOver();
}

void GameStateHandler::OnGameOverDeathByDehydration() {
    ShowDeathScreen(deathByDehydrationGO, "deathByDehydrationGO");
    gameoverState = GAMEOVER_LOST_BY_DEHYDRATION;
    HandleGameOver();
}

void GameStateHandler::OnGameOverDeathByHypothermia() {
    ShowDeathScreen(deathByBodyheatZeroGO, "deathByBodyheatZeroGO");
    gameoverState = GAMEOVER_LOST_BY_HYPOTHERMIA;
    HandleGameOver();
}

void GameStateHandler::OnTraveledToSafety() {
    gameoverState = GAMEOVER_WON_BY_REACHINGSAFETY;
    HandleGameOver();
    ShowDeathScreen(victoryScreenGO, "victoryScreenGO");
    const int level = gameDifficulty ? gameDifficulty->GetCurrentDifficulty() : -1;
    const char* won =
        level == GameDifficulty::DIFFICULTY_LEVEL_CAMPER     ? "WonGameOnCamperDifficulty"
        : level == GameDifficulty::DIFFICULTY_LEVEL_SURVIVOR ? "WonGameOnSurvivorDifficulty"
        : level == GameDifficulty::DIFFICULTY_LEVEL_EXTREME  ? "WonGameOnExtremeDifficulty"
                                                             : nullptr;
    if (won) {
        Bus().Raise(won, Engine::RaiseMode::ListenerOptional);
    }
}

void GameStateHandler::OnRescuedByHelicopter() {
    gameoverState = GAMEOVER_WON_BY_HELICOPTERRESCUE;
    HandleGameOver();
    ShowDeathScreen(victoryScreenGO, "victoryScreenGO");
}

void GameStateHandler::HandleGameOver() {
    PlayerProfile* profile = PlayerProfile::Instance(Ctx());
    if (!GetWonGame()) {
        if (profile) {
            profile->IncreaseDeathsCounter();
        } else {
            Logger().Warning("no player profile to count the death", &Object());
        }
    }
    Bus().Raise("GameOver");
    playState = GAMESTATE_GAMEOVER;
    autoSaveIsEnabled = false;
    TrySaveGame();
    if (gameoverState == GAMEOVER_WON_BY_HELICOPTERRESCUE) {
        Logger().Warning("no helicopter rescue score saving at this point", &Object());
    } else if (highscoreHandler) {
        try {
            highscoreHandler->UpdateHighscoresOnGameOver();
        } catch (const std::exception& error) {
            // A damaged table must not keep the victory screen from showing.
            Logger().Error(std::string("highscores not updated: ") + error.what(), &Object());
        }
    } else {
        LogMissing("highscoreHandler");
    }
    if (GetWonGame()) {
        try {
            UnlockAchievements();
        } catch (const std::exception& error) {
            // The game is over and saved; the victory screen still shows.
            Logger().Error(error.what(), &Object());
        }
    }
}

void GameStateHandler::UnlockAchievements() {
    Scenario* scenario = scenarioHandler ? scenarioHandler->GetCurrentScenario() : nullptr;
    const char* scenarioWord = !scenario                  ? nullptr
                               : scenario->IsPikeLake()   ? "PikeLake"
                               : scenario->IsCanoeRiver() ? "CanoeRiver"
                               : scenario->IsMountains()  ? "Mountains"
                               : scenario->IsSwamp()      ? "Swamp"
                                                          : nullptr;
    if (!scenarioWord) {
        throw Engine::Error("scenario event name has not been defined");
    }
    const int level = gameDifficulty ? gameDifficulty->GetCurrentDifficulty() : -1;
    const char* levelWord = level == GameDifficulty::DIFFICULTY_LEVEL_CAMPER     ? "Easy"
                            : level == GameDifficulty::DIFFICULTY_LEVEL_SURVIVOR ? "Normal"
                            : level == GameDifficulty::DIFFICULTY_LEVEL_EXTREME  ? "Hard"
                                                                                 : nullptr;
    if (!levelWord) {
        throw Engine::Error("unlockAchievement difficulty has not been defined");
    }
    const char* kind = WonByHelicopterRescue() ? "WinRescue" : "WinTravel";
    Bus().Raise(std::string(scenarioWord) + kind + levelWord);
}

}  // namespace TarnwickGame
