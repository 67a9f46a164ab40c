#pragma once
// Shows the part of the game-over screen that stands for one ending once the game has ended that
// way. It never hides it again: an ended game stays ended.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class GameStateHandler;

class ShowPerishReason : public Engine::Component {
public:
    GameStateHandler* gamestate = nullptr;
    int gameoverstateValue = 0;
    Engine::SceneObject* showGO = nullptr;

    static void Reflect(Engine::TypeInfo<ShowPerishReason>& type);

protected:
    void Update() override;
};

}  // namespace TarnwickGame
