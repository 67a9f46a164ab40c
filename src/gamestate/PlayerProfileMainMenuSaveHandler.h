#pragma once
// Whenever the main menu opens, the current slot's profile and achievements are saved: the play
// time and deaths of the game just left reach the file here, as the game itself never writes it.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class PlayerProfileMainMenuSaveHandler : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<PlayerProfileMainMenuSaveHandler>& type) { (void)type; }

protected:
    void Awake() override;
};

}  // namespace TarnwickGame
