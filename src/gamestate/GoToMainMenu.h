#pragma once
// The first scene's start-up: the current slot is chosen and loaded with its achievements, old
// save files are moved into the slots, and the main menu is loaded; at the very first start, once
// the disclaimer is accepted. A main menu that cannot be loaded is shown on the error screen, whose
// button tries again.
#include <memory>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
struct SceneLoadOperation;
}  // namespace Engine

namespace TarnwickGame {

class AchievementHandler;
class ContentErrorScreen;
class GamingServiceHandler;
class DisclaimerHandler;
class PlayerProfile;
class SaveFileMerger;

class GoToMainMenu : public Engine::Component {
public:
    static constexpr const char* MAIN_MENU_SCENE = "mainmenu";

    DisclaimerHandler* disclaimerHandler = nullptr;
    Engine::SceneObject* disclaimerGO = nullptr;
    SaveFileMerger* saveFileMerger = nullptr;
    PlayerProfile* playerProfile = nullptr;
    ContentErrorScreen* errorScreen = nullptr;
    AchievementHandler* achievementHandler = nullptr;
    // Lives from here on; it signs in by itself when the slot asks to.
    GamingServiceHandler* gamingServiceHandler = nullptr;

    static void Reflect(Engine::TypeInfo<GoToMainMenu>& type);

    void GoToMain();

protected:
    void Awake() override;
    void Update() override;

private:
    void FinishUnfinishedSaves();

    std::shared_ptr<const Engine::SceneLoadOperation> async;
    bool failureShown = false;
};

}  // namespace TarnwickGame
