#include "gamestate/GoToMainMenu.h"

#include "engine/Context.h"
#include "engine/Error.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "gamestate/ContentErrorScreen.h"
#include "gamestate/PlayerProfile.h"
#include "gamestate/SaveFileMerger.h"
#include "outcomes/AchievementHandler.h"
#include "presentation/DisclaimerHandler.h"
#include "services/GamingServiceHandler.h"

namespace TarnwickGame {

void GoToMainMenu::Reflect(Engine::TypeInfo<GoToMainMenu>& type) {
    type.Field("disclaimerHandler", &GoToMainMenu::disclaimerHandler);
    type.Field("disclaimerGO", &GoToMainMenu::disclaimerGO);
    type.Field("saveFileMerger", &GoToMainMenu::saveFileMerger);
    type.Field("playerProfile", &GoToMainMenu::playerProfile);
    type.Field("errorScreen", &GoToMainMenu::errorScreen);
    type.Field("achievementHandler", &GoToMainMenu::achievementHandler);
    type.Field("gamingServiceHandler", &GoToMainMenu::gamingServiceHandler);
    type.Method("GoToMain", &GoToMainMenu::GoToMain);
}

void GoToMainMenu::Awake() {
    if (disclaimerHandler && !disclaimerHandler->HasApprovedEULA()) {
        // Its accept control approves it and calls GoToMain.
        if (disclaimerGO) {
            disclaimerGO->SetActive(true);
        }
        return;
    }
    GoToMain();
}

void GoToMainMenu::GoToMain() {
    if (async && !async->isDone) {
        return;
    }
    PlayerProfile* profile = playerProfile ? playerProfile : PlayerProfile::Instance(Ctx());
    if (!profile) {
        throw Engine::Error(Name() + " has no player profile to start with");
    }
    profile->InitPlayerId();
    profile->SelectPlayer(profile->GetPlayerId());
    if (achievementHandler) {
        achievementHandler->Init();
        achievementHandler->LoadCurrentPlayerAchievements();
    } else {
        LogMissing("achievementHandler");
    }
    if (saveFileMerger) {
        saveFileMerger->StartMergingLegacyFilesIfNeeded();
    } else {
        LogMissing("saveFileMerger");
    }
    if (disclaimerGO) {
        disclaimerGO->SetActive(false);
    }
    Engine::SceneManager* scenes = Ctx().Service<Engine::SceneManager>();
    if (!scenes) {
        throw Engine::Error(Name() + " has no scene manager to load " + MAIN_MENU_SCENE);
    }
    failureShown = false;
    async = scenes->LoadSceneAsync(MAIN_MENU_SCENE);
}

void GoToMainMenu::Update() {
    if (!async || !async->failed || failureShown) {
        return;
    }
    failureShown = true;
    if (errorScreen) {
        errorScreen->Show(async->errors);
    } else {
        LogMissing("errorScreen");
    }
}

}  // namespace TarnwickGame
