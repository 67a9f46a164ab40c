#pragma once
// Leaves the main menu for the game: shows the loading screen and loads scene "survival" in the
// background, its progress on a bar. A game scene that cannot be loaded takes the loading screen
// away and shows the error screen, whose button leads back to the menu.
#include <memory>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Image;
class SceneObject;
struct SceneLoadOperation;
}  // namespace Engine

namespace TarnwickGame {

class ContentErrorScreen;

class LoadSurvivalScene : public Engine::Component {
public:
    static constexpr const char* SURVIVAL_SCENE = "survival";

    Engine::SceneObject* loadingScreen = nullptr;
    Engine::Image* progressBar = nullptr;
    ContentErrorScreen* errorScreen = nullptr;

    static void Reflect(Engine::TypeInfo<LoadSurvivalScene>& type);

    void NewGameGoToSurvivalScene() { GoToSurvival(); }
    void ContinueGoToSurvivalScene() { GoToSurvival(); }
    void GoToSceneDelayed();

protected:
    void Update() override;

private:
    void GoToSurvival();
    void ShowProgress();

    std::shared_ptr<const Engine::SceneLoadOperation> async;
    bool failureShown = false;
};

}  // namespace TarnwickGame
