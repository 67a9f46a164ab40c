/*
 * Registers the three slot methods by name and routes them through one helper, which hands the
 * slot number to the shared profile.
 */
#include "gamestate/PlayerProfileSelector.h"

#include "engine/Error.h"
#include "gamestate/PlayerProfile.h"

namespace TarnwickGame {

void PlayerProfileSelector::Reflect(Engine::TypeInfo<PlayerProfileSelector>& type) {
    type.Method("SelectPlayer1", &PlayerProfileSelector::SelectPlayer1);
    type.Method("SelectPlayer2", &PlayerProfileSelector::SelectPlayer2);
    type.Method("SelectPlayer3", &PlayerProfileSelector::SelectPlayer3);
}

void PlayerProfileSelector::Select(int playerId) {
    PlayerProfile* profile = PlayerProfile::Instance(Ctx());
    // A missing profile throws rather than returns, so a click cannot seem to work while no slot
    // was changed.
    if (!profile) {
        throw Engine::Error(Name() + " cannot select player " + std::to_string(playerId) +
                            ", there is no player profile");
    }
    profile->ChangePlayerInMainMenu(playerId);
}

}  // namespace TarnwickGame
