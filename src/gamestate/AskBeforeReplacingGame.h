#pragma once
// The question before a new game: asked only when the current slot holds a game still running
// (or a save that cannot be read), which the new game would overwrite, and worded for which.
#include <string>

#include "presentation/AskFirst.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class GameStateHandler;

class AskBeforeReplacingGame : public AskFirst {
public:
    GameStateHandler* gamestate = nullptr;  // the main menu's instance, which reads the files
    Engine::Text* questionText = nullptr;
    std::string playingQuestion;
    std::string damagedQuestion;

    static void Reflect(Engine::TypeInfo<AskBeforeReplacingGame>& type);

protected:
    bool NeedsAsking() override;
};

}  // namespace TarnwickGame
