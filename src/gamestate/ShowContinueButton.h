#pragma once
// The main menu's continue button and its line: the current slot's saved game, if it can be
// continued. Switching slots switches the button to the new slot's game.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

namespace TarnwickGame {

class GameStateHandler;

class ShowContinueButton : public Engine::Component {
public:
    Engine::SceneObject* continueButton = nullptr;
    Engine::SceneObject* continueButtonDisabled = nullptr;
    Engine::Text* savegameinfotext = nullptr;
    GameStateHandler* gamestate = nullptr;

    static void Reflect(Engine::TypeInfo<ShowContinueButton>& type);

    void UpdateButton();

protected:
    void Awake() override;

private:
    void ShowEnabled(bool enabled);
};

}  // namespace TarnwickGame
