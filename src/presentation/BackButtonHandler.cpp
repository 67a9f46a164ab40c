/*
 * Swaps one screen for another when the back key is pressed. While enabled it has a handler
 * registered with the platform, which calls OnBackKey; that hides hideGO and shows showGO, sliding
 * those that have a SmoothScreenTransition and switching the rest on or off.
 */
#include "presentation/BackButtonHandler.h"

#include "engine/Engine.h"
#include "engine/ui/Platform.h"
#include "presentation/SmoothScreenTransition.h"

namespace TarnwickGame {

void BackButtonHandler::Reflect(Engine::TypeInfo<BackButtonHandler>& type) {
    type.Field("hideGO", &BackButtonHandler::hideGO)
        .Required()
        .Field("showGO", &BackButtonHandler::showGO)
        .Method("OnBackKey", &BackButtonHandler::OnBackKey);
}

void BackButtonHandler::OnEnable() {
    if (Engine::Platform* platform = Ctx().Service<Engine::Platform>()) {
        backKeyHandler_ = platform->AddBackKeyHandler([this] { OnBackKey(); });
    }
}

void BackButtonHandler::OnDisable() {
    // The handler captures this, so it has to be gone before the object is; 0 stands for none
    // registered.
    if (backKeyHandler_ != 0) {
        if (Engine::Platform* platform = Ctx().Service<Engine::Platform>()) {
            platform->RemoveBackKeyHandler(backKeyHandler_);
        }
        backKeyHandler_ = 0;
    }
}

bool BackButtonHandler::IsScreenShown(const Engine::SceneObject& screen) {
    if (auto* slide = screen.GetComponent<SmoothScreenTransition>()) {
        return slide->IsShown();
    }
    return screen.ActiveInHierarchy();
}

void BackButtonHandler::SetScreenShown(Engine::SceneObject* screen, bool shown) {
    if (!screen) {
        return;
    }
    if (auto* slide = screen->GetComponent<SmoothScreenTransition>()) {
        shown ? slide->ShowSmoothly() : slide->HideSmoothly();
    } else {
        screen->SetActive(shown);
    }
}

void BackButtonHandler::OnBackKey() {
    if (!hideGO || !IsScreenShown(*hideGO)) {
        return;
    }
    Engine::Platform* platform = Ctx().Service<Engine::Platform>();
    // Asked after the check that the screen shows, so a hidden screen makes no claim on the key.
    if (platform && !platform->TakeBackKey()) {
        return;
    }
    SetScreenShown(hideGO, false);
    SetScreenShown(showGO, true);
}

}  // namespace TarnwickGame
