#pragma once
// The slot labels of the main menu: whether each slot already has a profile file.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class CheckIfPlayerFileExists : public Engine::Component {
public:
    Engine::Text* playerFileInfoPlayer1 = nullptr;
    Engine::Text* playerFileInfoPlayer2 = nullptr;
    Engine::Text* playerFileInfoPlayer3 = nullptr;

    static void Reflect(Engine::TypeInfo<CheckIfPlayerFileExists>& type);

protected:
    void Awake() override;
};

}  // namespace TarnwickGame
