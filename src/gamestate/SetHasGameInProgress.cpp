/*
 * Keeps a stored number, 1 or 0, that says whether there is a game to continue. The SaveGame event
 * sets it through OnSaveGame, and Awake may clear it or raise LoadGame because of it.
 */
#include "gamestate/SetHasGameInProgress.h"

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void SetHasGameInProgress::Reflect(Engine::TypeInfo<SetHasGameInProgress>& type) {
    type.Field("ResetHasGameInProgress", &SetHasGameInProgress::ResetHasGameInProgress);
    type.Field("LoadGameIfInProgress", &SetHasGameInProgress::LoadGameIfInProgress);
    type.Field("loadGameScreen", &SetHasGameInProgress::loadGameScreen);
    type.Method("SetHasSaveGame", &SetHasGameInProgress::SetHasSaveGame);
    type.Raises("LoadGame");
    type.Listens("SaveGame", &SetHasGameInProgress::OnSaveGame);
}

void SetHasGameInProgress::SetHasSaveGame(bool flag) {
    if (Engine::Prefs* prefs = Ctx().Service<Engine::Prefs>()) {
        prefs->SetInt(PREFS_SAVE_GAME_EXISTS, flag ? 1 : 0);
    } else {
        Logger().Error(Name() + " cannot reach the stored preferences", &Object());
    }
}

bool SetHasGameInProgress::HasSaveGame() const {
    Engine::Prefs* prefs = Ctx().Service<Engine::Prefs>();
    // Without the preferences service the answer is no, so Awake loads nothing.
    return prefs && prefs->GetInt(PREFS_SAVE_GAME_EXISTS) == 1;
}

void SetHasGameInProgress::Awake() {
    // Clearing comes before the test, so with both switches on no game is loaded.
    if (ResetHasGameInProgress) {
        SetHasSaveGame(false);
    }
    if (LoadGameIfInProgress && HasSaveGame()) {
        Bus().Raise("LoadGame");
        if (loadGameScreen) {
            loadGameScreen->SetActive(true);
            // The screen is hidden by the timer alone, after 2.5 seconds; nothing here waits for
            // the load.
            After(LOAD_SCREEN_SECONDS, [this] { loadGameScreen->SetActive(false); });
        } else {
            LogMissing("loadGameScreen");
        }
    }
}

}  // namespace TarnwickGame
