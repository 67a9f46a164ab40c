/*
 * Runs the quit dialogue from the back key to the scene change. A press on the open location
 * saves, pauses and shows the quit screen; a second press or ResumeGame closes it again. Both ways
 * of leaving go through Leave, which sets leaving_ and starts a timed poll in CheckSaveDone until
 * isSavingGame is clear. Once leaving_ is set, back presses, ResumeGame and further requests to
 * leave do nothing, and nothing here clears it.
 */
#include "gamestate/AskToQuit.h"

#include "core/GameTimeTicks.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/ui/Platform.h"
#include "gamestate/GameStateHandler.h"
#include "presentation/BackButtonHandler.h"
#include "presentation/CutSceneHandler.h"

namespace TarnwickGame {

void AskToQuit::Reflect(Engine::TypeInfo<AskToQuit>& type) {
    type.Field("quitScreen", &AskToQuit::quitScreen)
        .Required()
        .Field("savingScreen", &AskToQuit::savingScreen)
        .Field("gameStateHandler", &AskToQuit::gameStateHandler)
        .Required()
        .Field("gametime", &AskToQuit::gametime)
        .Required()
        .Field("actionsContainer", &AskToQuit::actionsContainer)
        .Required()
        .Field("cutSceneHandler", &AskToQuit::cutSceneHandler)
        .Field("overlays", &AskToQuit::overlays)
        .Method("QuitGameAndExitForGood", &AskToQuit::QuitGameAndExitForGood)
        .Method("BackToMainMenu", &AskToQuit::BackToMainMenu)
        .Method("ResumeGame", &AskToQuit::ResumeGame);
}

void AskToQuit::OnEnable() {
    if (Engine::Platform* platform = Ctx().Service<Engine::Platform>()) {
        backKeyHandler_ = platform->AddBackKeyHandler([this] { OnBackKey(); });
    }
}

void AskToQuit::OnDisable() {
    // Zero stands for no registered handler, so the id is cleared after removal and a second
    // disable does not remove it again.
    if (backKeyHandler_ != 0) {
        if (Engine::Platform* platform = Ctx().Service<Engine::Platform>()) {
            platform->RemoveBackKeyHandler(backKeyHandler_);
        }
        backKeyHandler_ = 0;
    }
}

bool AskToQuit::IsQuitScreenShown() const {
    return quitScreen && quitScreen->ActiveSelf();
}

void AskToQuit::OnBackKey() {
    if (leaving_ || !gameStateHandler || !gametime || !actionsContainer) {
        return;
    }
    Engine::Platform* platform = Ctx().Service<Engine::Platform>();
    if (IsQuitScreenShown()) {
        // A second press on the quit screen means "no, play on".
        if (!platform || platform->TakeBackKey()) {
            ResumeGame();
        }
        return;
    }
    // Only from the location itself: never over an action's result, a cut scene or a pause.
    if (!actionsContainer->ActiveInHierarchy() || gametime->IsPaused() ||
        (cutSceneHandler && cutSceneHandler->IsShowingCutscene())) {
        return;
    }
    for (const Engine::SceneObject* overlay : overlays) {
        if (overlay && BackButtonHandler::IsScreenShown(*overlay)) {
            return;
        }
    }
    // The press is claimed after the checks above have passed, so a press that is ignored here is
    // not taken; without a platform the screen opens unclaimed.
    if (platform && !platform->TakeBackKey()) {
        return;
    }
    gameStateHandler->TrySaveGame();
    gametime->PauseTime();
    quitScreen->SetActive(true);
}

void AskToQuit::ResumeGame() {
    if (leaving_) {
        return;
    }
    if (quitScreen) {
        quitScreen->SetActive(false);
    }
    // The clock restarts only for a game still in play, so closing the screen does not set an
    // ended game running.
    if (gametime && gameStateHandler &&
        gameStateHandler->playState == GameStateHandler::GAMESTATE_PLAYING) {
        gametime->paused = false;
    }
}

void AskToQuit::QuitGameAndExitForGood() {
    Leave(true);
}

void AskToQuit::BackToMainMenu() {
    Leave(false);
}

void AskToQuit::Leave(bool forGood) {
    if (leaving_) {
        return;
    }
    leaving_ = true;
    if (savingScreen) {
        savingScreen->SetActive(true);
    }
    if (quitScreen) {
        quitScreen->SetActive(false);
    }
    // The first check comes 0.1 s later and the exit another 0.1 s after a clear check, so a save
    // that ends 0.25 s after this call is found done at about 0.3 s and the exit follows at about
    // 0.4 s.
    After(SAVE_CHECK_SECONDS, [this, forGood] { CheckSaveDone(forGood); });
}

void AskToQuit::CheckSaveDone(bool forGood) {
    if (gameStateHandler && gameStateHandler->isSavingGame) {
        Logger().Info("is still saving game...", &Object());
        After(SAVE_CHECK_SECONDS, [this, forGood] { CheckSaveDone(forGood); });
        return;
    }
    Logger().Info("...and save done!", &Object());
    After(SAVE_CHECK_SECONDS, [this, forGood] {
        // Without a platform service, leaving for good falls through to the main menu.
        if (forGood) {
            if (Engine::Platform* platform = Ctx().Service<Engine::Platform>()) {
                platform->RequestQuit();
                return;
            }
        }
        if (auto* scenes = Ctx().Service<Engine::SceneManager>()) {
            scenes->LoadSceneAsync(MAIN_MENU_SCENE);
        }
    });
}

}  // namespace TarnwickGame
