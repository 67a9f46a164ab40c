/*
 * Reports a counter's remaining count to one leaderboard when a chosen event arrives, provided the
 * leaderboards setting is on.
 */
#include "services/PostOnlineScore.h"

#include "core/GameDifficulty.h"
#include "core/MultipleRemaining.h"
#include "engine/Engine.h"
#include "services/GooglePlayHandler.h"
#include "services/ToggleGooglePlaySetting.h"

namespace TarnwickGame {

void PostOnlineScore::Reflect(Engine::TypeInfo<PostOnlineScore>& type) {
    using T = PostOnlineScore;
    // ListensNamedBy takes the name of a field, not of an event: the component listens for
    // whatever event name gameEventToListen holds.
    type.Field("scenarioScore", &T::scenarioScore)
        .Required()
        .Field("difficulty", &T::difficulty)
        .Field("googlePlaySetting", &T::googlePlaySetting)
        .Required()
        .Field("googleplay", &T::googleplay)
        .Required()
        .Field("leaderboardIdInGooglePlay", &T::leaderboardIdInGooglePlay)
        .Required()
        .Field("gameEventToListen", &T::gameEventToListen)
        .ListensNamedBy("gameEventToListen", &T::OnGameEvent)
        .Method("OnGameEvent", &T::OnGameEvent);
}

void PostOnlineScore::OnGameEvent() {
    // The pointers are used here without a null check, which rests on their being marked as
    // required in Reflect.
    if (googlePlaySetting->GetLeaderboardIsEnabled()) {
        googleplay->ReportScore(leaderboardIdInGooglePlay, scenarioScore->GetRemainingCount());
    }
}

}  // namespace TarnwickGame
