#include "gamestate/PlayerProfileMainMenuSaveHandler.h"

#include "gamestate/PlayerProfile.h"

namespace TarnwickGame {

void PlayerProfileMainMenuSaveHandler::Awake() {
    if (PlayerProfile* profile = PlayerProfile::Instance(Ctx())) {
        profile->SaveCurrentPlayerProfile();
    }
    // The slot's achievements join this save once the achievement registry is part of the game.
}

}  // namespace TarnwickGame
