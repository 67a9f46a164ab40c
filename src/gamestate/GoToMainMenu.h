#pragma once
// The first scene's start-up: the current slot is chosen and loaded, old save files are moved
// into the slots, and the main menu is loaded; at the very first start, once the disclaimer is
// accepted.
#include <memory>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
struct SceneLoadOperation;
}  // namespace Engine

namespace TarnwickGame {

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

    static void Reflect(Engine::TypeInfo<GoToMainMenu>& type);

    void GoToMain();

protected:
    void Awake() override;

private:
    std::shared_ptr<const Engine::SceneLoadOperation> async;
};

}  // namespace TarnwickGame
