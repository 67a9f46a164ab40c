#pragma once
// A stored flag that a game is in progress, set whenever a game is saved; on opening, the main
// menu may clear it, or continue the game it names.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class SetHasGameInProgress : public Engine::Component {
public:
    static constexpr const char* PREFS_SAVE_GAME_EXISTS = "save_game_exists";
    static constexpr double LOAD_SCREEN_SECONDS = 2.5;

    bool ResetHasGameInProgress = false;
    bool LoadGameIfInProgress = false;
    Engine::SceneObject* loadGameScreen = nullptr;

    static void Reflect(Engine::TypeInfo<SetHasGameInProgress>& type);

    void SetHasSaveGame(bool flag);
    bool HasSaveGame() const;

protected:
    void Awake() override;

private:
    void OnSaveGame() { SetHasSaveGame(true); }
};

}  // namespace TarnwickGame
