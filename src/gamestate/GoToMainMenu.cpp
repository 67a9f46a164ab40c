/*
 * Runs the start-up sequence and ends by loading the main menu in the background. Awake either
 * enters GoToMain at once or leaves that to the disclaimer's accept control. GoToMain repairs the
 * save slots, selects the player, prepares achievements and old files, and then starts the load,
 * whose operation Update watches for failure. The repair has to come before the profile is read,
 * and the achievements after the player is selected.
 */
#include "gamestate/GoToMainMenu.h"

#include "engine/Context.h"
#include "engine/DataFolder.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "gamestate/ContentErrorScreen.h"
#include "gamestate/PlayerProfile.h"
#include "gamestate/SaveBackups.h"
#include "gamestate/SaveFileMerger.h"
#include "gamestate/SaveSet.h"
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
    // A call during a running load is ignored; once that load is done, a further call goes through
    // the whole sequence again.
    if (async && !async->isDone) {
        return;
    }
    PlayerProfile* profile = playerProfile ? playerProfile : PlayerProfile::Instance(Ctx());
    if (!profile) {
        throw Engine::Error(Name() + " has no player profile to start with");
    }
    FinishUnfinishedSaves();
    profile->InitPlayerId();
    // InitPlayerId only settles which slot is current; this call loads that slot's profile or
    // gives it defaults.
    profile->SelectPlayer(profile->GetPlayerId());
    if (achievementHandler) {
        achievementHandler->Init();
        achievementHandler->LoadCurrentPlayerAchievements();
    } else {
        // The helpers are optional: a missing one is logged and the menu still loads, whereas a
        // missing profile or scene manager throws.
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
    // Cleared for each attempt, so that a retry that fails is shown too.
    failureShown = false;
    async = scenes->LoadSceneAsync(MAIN_MENU_SCENE);
}

void GoToMainMenu::FinishUnfinishedSaves() {
    // Before anything reads a slot: a save killed after its manifest is finished, one killed
    // before it is dropped, so that no slot is read while its files are of two moments.
    Engine::DataFolder* folder = Ctx().Service<Engine::DataFolder>();
    if (!folder) {
        // Without a data folder there are no saves to repair, and start-up goes on.
        return;
    }
    for (int slot = 1; slot <= 3; ++slot) {
        for (const std::string& line : SaveSet::Recover(*folder, slot)) {
            Logger().Info("slot " + std::to_string(slot) + ": " + line, &Object());
        }
    }
    for (const std::string& name : SaveBackups::Tidy(*folder)) {
        Logger().Info("removed the unfinished backup " + name, &Object());
    }
}

void GoToMainMenu::Update() {
    // The operation stays failed from frame to frame, so failureShown limits the report to one per
    // attempt.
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
