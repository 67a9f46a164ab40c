#pragma once
// A won game's score for one leaderboard: on its event, while leaderboards are enabled, the
// count of its score counter goes to the gaming service (skipped while not signed in).
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class GameDifficulty;
class GooglePlayHandler;
class MultipleRemaining;
class ToggleGooglePlaySetting;

class PostOnlineScore : public Engine::Component {
public:
    MultipleRemaining* scenarioScore = nullptr;
    GameDifficulty* difficulty = nullptr;
    ToggleGooglePlaySetting* googlePlaySetting = nullptr;
    GooglePlayHandler* googleplay = nullptr;
    std::string leaderboardIdInGooglePlay;
    std::string gameEventToListen = "AchievementWonGameOnNormalDifficulty";

    static void Reflect(Engine::TypeInfo<PostOnlineScore>& type);

    void OnGameEvent();
};

}  // namespace TarnwickGame
