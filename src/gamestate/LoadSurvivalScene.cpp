/*
 * Starts the background load of the survival scene and keeps the screen in step with it. Both menu
 * entries lead to GoToSurvival, which shows the loading screen, raises the event and starts the
 * load; Update then reads the shared operation for progress and failure.
 */
#include "gamestate/LoadSurvivalScene.h"

#include "engine/Context.h"
#include "engine/Error.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "gamestate/ContentErrorScreen.h"

namespace TarnwickGame {

void LoadSurvivalScene::Reflect(Engine::TypeInfo<LoadSurvivalScene>& type) {
    type.Field("loadingScreen", &LoadSurvivalScene::loadingScreen);
    type.Field("progressBar", &LoadSurvivalScene::progressBar);
    type.Field("errorScreen", &LoadSurvivalScene::errorScreen);
    type.Method("NewGameGoToSurvivalScene", &LoadSurvivalScene::NewGameGoToSurvivalScene);
    type.Method("ContinueGoToSurvivalScene", &LoadSurvivalScene::ContinueGoToSurvivalScene);
    type.Raises("LoadingNextScene");
}

void LoadSurvivalScene::GoToSurvival() {
    if (async && !async->isDone) {
        return;  // a second tap while loading starts no second load
    }
    if (loadingScreen) {
        loadingScreen->SetActive(true);
    } else {
        LogMissing("loadingScreen");
    }
    Bus().Raise("LoadingNextScene");
    GoToSceneDelayed();
}

// Starts the load at once, within the call. The check for a load already running is in
// GoToSurvival, so another caller has to make it first.
void LoadSurvivalScene::GoToSceneDelayed() {
    Engine::SceneManager* scenes = Ctx().Service<Engine::SceneManager>();
    if (!scenes) {
        throw Engine::Error(Name() + " has no scene manager to load " + SURVIVAL_SCENE);
    }
    failureShown = false;
    async = scenes->LoadSceneAsync(SURVIVAL_SCENE);
    // Sets the bar from the new operation right away, so a retry does not keep the previous
    // attempt's fill until the next Update.
    ShowProgress();
}

void LoadSurvivalScene::ShowProgress() {
    if (async && progressBar) {
        progressBar->SetFillAmount(async->progress);
    }
}

void LoadSurvivalScene::Update() {
    ShowProgress();
    if (!async || !async->failed || failureShown) {
        return;
    }
    // Set before the screens change, so a failed load swaps them once and not on each frame.
    failureShown = true;
    if (loadingScreen) {
        loadingScreen->SetActive(false);
    }
    if (errorScreen) {
        errorScreen->Show(async->errors);
    } else {
        LogMissing("errorScreen");
    }
}

}  // namespace TarnwickGame
