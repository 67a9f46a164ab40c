#pragma once
// An achievement that exists only at the gaming service: on its event (or a developer's test
// press) it is reported there while the player is signed in, and nothing is kept in the game.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class GooglePlayHandler;

class UnlockAchievement : public Engine::Component {
public:
    std::string achievementIdInGooglePlay;
    GooglePlayHandler* googleplay = nullptr;
    std::string unlockEventToListen = "AchievementWonGameOnNormalDifficulty";

    static void Reflect(Engine::TypeInfo<UnlockAchievement>& type);

    void TestUnlocking() { OnUnlock(); }

protected:
    void Awake() override;

private:
    void OnUnlock();
};

}  // namespace TarnwickGame
