#pragma once
// Writes the running game's difficulty level into the label on this scene object when it first
// shows.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class GameDifficulty;

class ShowDifficultyText : public Engine::Component {
public:
    GameDifficulty* gamedifficulty = nullptr;

    static void Reflect(Engine::TypeInfo<ShowDifficultyText>& type);

protected:
    void Awake() override;
};

}  // namespace TarnwickGame
