/*
 * Saves the profile before the achievements as the component awakes; either save is skipped
 * without an error when its shared instance is null.
 */
#include "gamestate/PlayerProfileMainMenuSaveHandler.h"

#include "gamestate/PlayerProfile.h"
#include "outcomes/AchievementHandler.h"

namespace TarnwickGame {

void PlayerProfileMainMenuSaveHandler::Awake() {
    if (PlayerProfile* profile = PlayerProfile::Instance(Ctx())) {
        profile->SaveCurrentPlayerProfile();
    }
    if (AchievementHandler* achievements = AchievementHandler::Instance(Ctx())) {
        achievements->SaveCurrentPlayerAchievements();
    }
}

}  // namespace TarnwickGame
