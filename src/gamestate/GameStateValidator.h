#pragma once
// The checks made once a game is set up, new or loaded: a valid difficulty and a current
// location. The game is already running when they fail; the error screen is what stops the
// player.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

namespace TarnwickGame {

class GameStateHandler;

class GameStateValidator : public Engine::Component {
public:
    GameStateHandler* gameStateHandler = nullptr;
    Engine::SceneObject* failToLoadGameGO = nullptr;
    Engine::Text* errorMessage = nullptr;

    static void Reflect(Engine::TypeInfo<GameStateValidator>& type);

    void ValidateDifficulty();
    void ValidateCurrentLocation();
    void Validate();
    void SetErrorMessage(const std::string& msg);

private:
    GameStateHandler& Handler() const;
};

}  // namespace TarnwickGame
