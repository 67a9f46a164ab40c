#pragma once
// The main menu's continue button and its line: the current slot's saved game, if it can be
// continued. Switching slots switches the button and the line to the new slot's game: a slot
// without a game, or with a save that cannot be read, says so in the line instead of keeping the
// last slot's.
#include <string>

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
    std::string noGameText;   // the line of a slot without a saved game
    std::string damagedText;  // the line of a slot whose save cannot be read

    static void Reflect(Engine::TypeInfo<ShowContinueButton>& type);

    void UpdateButton();

protected:
    void Awake() override;

private:
    void ShowEnabled(bool enabled);
};

}  // namespace TarnwickGame
