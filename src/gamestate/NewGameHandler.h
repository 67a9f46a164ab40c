#pragma once
// Kept for the scenes that name it: starting a new game is the choice buttons' and the scene
// loader's work, so this has nothing to do.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class NewGameHandler : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<NewGameHandler>& type) {
        type.Method("StartNewGame", &NewGameHandler::StartNewGame);
    }

    void StartNewGame() {}
};

}  // namespace TarnwickGame
