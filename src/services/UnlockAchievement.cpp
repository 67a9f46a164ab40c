/*
 * Ties an event named by a content field to a report of full progress, sent only while the handler
 * is set and connected.
 */
#include "services/UnlockAchievement.h"

#include "engine/Engine.h"
#include "services/GooglePlayHandler.h"

namespace TarnwickGame {

void UnlockAchievement::Reflect(Engine::TypeInfo<UnlockAchievement>& type) {
    using T = UnlockAchievement;
    type.Field("achievementIdInGooglePlay", &T::achievementIdInGooglePlay)
        .Field("googleplay", &T::googleplay)
        .Field("unlockEventToListen", &T::unlockEventToListen)
        .ListensNamedBy("unlockEventToListen", &T::OnUnlock)
        .Method("TestUnlocking", &T::TestUnlocking);
}

void UnlockAchievement::Awake() {
    if (!googleplay) {
        Logger().Error("google play is null:" + Object().Name(), &Object());
    }
}

void UnlockAchievement::OnUnlock() {
    // Nothing is queued here: an event that comes while disconnected is dropped, and only another
    // event or test press reports it.
    if (googleplay && googleplay->GetIsConnected()) {
        googleplay->ReportProgress(achievementIdInGooglePlay, 100);
    }
}

}  // namespace TarnwickGame
