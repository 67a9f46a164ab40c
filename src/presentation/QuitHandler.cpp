/*
 * Offers two actions reachable by name: ending the program through the platform service, and
 * swapping two screens, showing showGO and hiding hideGo.
 */
#include "presentation/QuitHandler.h"

#include "engine/Engine.h"
#include "engine/ui/Platform.h"
#include "presentation/BackButtonHandler.h"

namespace TarnwickGame {

void QuitHandler::Reflect(Engine::TypeInfo<QuitHandler>& type) {
    type.Field("showGO", &QuitHandler::showGO)
        .Field("hideGo", &QuitHandler::hideGo)
        .Method("QuitGame", &QuitHandler::QuitGame)
        .Method("ResumeGame", &QuitHandler::ResumeGame);
}

void QuitHandler::QuitGame() {
    Logger().Info("quitting the game", &Object());
    // The service may be absent, in which case the request is logged and the program runs on.
    if (Engine::Platform* platform = Ctx().Service<Engine::Platform>()) {
        platform->RequestQuit();
    }
}

void QuitHandler::ResumeGame() {
    BackButtonHandler::SetScreenShown(showGO, true);
    BackButtonHandler::SetScreenShown(hideGo, false);
}

}  // namespace TarnwickGame
