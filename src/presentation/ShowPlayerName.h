#pragma once
// The current player's name in capitals, or "PLAYER" before a profile exists.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class ShowPlayerName : public Engine::Component {
public:
    Engine::Text* playerName = nullptr;

    static void Reflect(Engine::TypeInfo<ShowPlayerName>& type);

protected:
    void Awake() override;

private:
    void Refresh();
};

}  // namespace TarnwickGame
