/*
 * Swaps between two versions of the leaderboards button, judged anew each frame from the setting
 * and the connection.
 */
#include "services/ShowWhenLeaderboardsInUse.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "services/GooglePlayHandler.h"
#include "services/ToggleGooglePlaySetting.h"

namespace TarnwickGame {

void ShowWhenLeaderboardsInUse::Reflect(Engine::TypeInfo<ShowWhenLeaderboardsInUse>& type) {
    using T = ShowWhenLeaderboardsInUse;
    type.Field("googlePlaySetting", &T::googlePlaySetting)
        .Required()
        .Field("googleplay", &T::googleplay)
        .Field("enabledButtonGO", &T::enabledButtonGO)
        .Required()
        .Field("disabledButtonGO", &T::disabledButtonGO)
        .Required();
}

void ShowWhenLeaderboardsInUse::Update() {
    GooglePlayHandler* holder = GooglePlayHandler::OrOfThisRun(googleplay, Ctx());
    // The holder may be null, so it is tested before it is asked; no holder counts as not
    // connected.
    const bool inUse =
        googlePlaySetting->GetLeaderboardIsEnabled() && holder && holder->GetIsConnected();
    // Both objects are set from the one flag in opposite ways, so they are never switched on
    // together.
    enabledButtonGO->SetActive(inUse);
    disabledButtonGO->SetActive(!inUse);
}

}  // namespace TarnwickGame
