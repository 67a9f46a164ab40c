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
#include "presentation/IntroPlayer.h"
#include "wildlife/AIDirector.h"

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

}  // namespace

void GameStateHandler::Reflect(Engine::TypeInfo<GameStateHandler>& type) {
    type.Field("saveDataHandler", &GameStateHandler::saveDataHandler);
    type.Field("aiDirector", &GameStateHandler::aiDirector);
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

}  // namespace TarnwickGame
