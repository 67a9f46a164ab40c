#pragma once
// A second binding for the continue choice of the main menu.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class LoadGameHandler : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<LoadGameHandler>& type);

    void ContinueExistingGame();
};

}  // namespace TarnwickGame
