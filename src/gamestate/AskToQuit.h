#pragma once
// The back key during play: the game is saved, the clock stops and the quit screen asks whether
// to leave for the main menu, to leave the program, or to play on. Leaving waits until the save
// has reached the disk.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class CutSceneHandler;
class GameStateHandler;
class GameTimeTicks;

class AskToQuit : public Engine::Component {
public:
    static constexpr double SAVE_CHECK_SECONDS = 0.1;
    static constexpr const char* MAIN_MENU_SCENE = "mainmenu";

    Engine::SceneObject* quitScreen = nullptr;
    Engine::SceneObject* savingScreen = nullptr;
    GameStateHandler* gameStateHandler = nullptr;
    GameTimeTicks* gametime = nullptr;
    Engine::SceneObject* actionsContainer = nullptr;
    // A cut scene answers the back key itself (it skips to its end).
    CutSceneHandler* cutSceneHandler = nullptr;
    // Panels laid over the location (an action's result, a notice, the travel page): while one is
    // up the action buttons are out of the player's reach, and the back key leaves the game alone
    // (or, for a page, goes back from it).
    std::vector<Engine::SceneObject*> overlays;

    static void Reflect(Engine::TypeInfo<AskToQuit>& type);

    void OnBackKey();
    void QuitGameAndExitForGood();
    void BackToMainMenu();
    void ResumeGame();
    bool IsLeaving() const { return leaving_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsQuitScreenShown() const;
    void Leave(bool forGood);
    void CheckSaveDone(bool forGood);

    int backKeyHandler_ = 0;
    bool leaving_ = false;
};

}  // namespace TarnwickGame
