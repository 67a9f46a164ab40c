#pragma once
// The state line of one save slot's card in the main menu: no game, a game to continue, a game
// that ended, or a save that cannot be read. Each card reads its own slot's files, so a slot
// never shows what another slot holds.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class GameStateHandler;

class ShowSlotSaveState : public Engine::Component {
public:
    int slot = 0;
    GameStateHandler* gamestate = nullptr;  // the main menu's instance, which reads the files
    Engine::Text* stateText = nullptr;
    std::string noGameText;
    std::string playingText;
    std::string endedText;
    std::string damagedText;

    static void Reflect(Engine::TypeInfo<ShowSlotSaveState>& type);

    void UpdateState();

protected:
    void Awake() override;
};

}  // namespace TarnwickGame
