/*
 * Lets one named event earn one achievement. Reflect binds OnAchievementUnlocked to the event
 * whose name is held in unlockEventToListen; that method drops repeats and hands over to the
 * AchievementHandler, which sets the completed flag. Awake only logs wrong setup, while the
 * methods that need the missing piece throw when called.
 */
#include "outcomes/Achievement.h"

#include "core/UniqueId.h"
#include "engine/Engine.h"
#include "engine/Error.h"
#include "outcomes/AchievementHandler.h"

namespace TarnwickGame {

void Achievement::Reflect(Engine::TypeInfo<Achievement>& type) {
    using T = Achievement;
    type.Field("completed", &T::completed)
        .Field("unlockEventToListen", &T::unlockEventToListen)
        .ListensNamedBy("unlockEventToListen", &T::OnAchievementUnlocked)
        .Field("achievementTitle", &T::achievementTitle)
        .Field("achievementDescription", &T::achievementDescription)
        .Field("achievementHandler", &T::achievementHandler)
        .Field("achievementIdInGooglePlay", &T::achievementIdInGooglePlay)
        .Field("achievementIdInIos", &T::achievementIdInIos)
        .Field("achievementIdInSteam", &T::achievementIdInSteam)
        .Method("OnAchievementUnlocked", &T::OnAchievementUnlocked)
        .Method("CompleteAchievement", &T::CompleteAchievement)
        .Method("SetCompleted", &T::SetCompleted)
        .Method("SetNotCompleted", &T::SetNotCompleted);
}

void Achievement::Awake() {
    CheckServiceId(achievementIdInGooglePlay, "google play");
    CheckServiceId(achievementIdInIos, "ios");
    CheckServiceId(achievementIdInSteam, "steam");
    uniqueId_ = GetComponent<UniqueId>();
    if (!uniqueId_) {
        // The suggested id is 1000 plus the sibling index, so index 3 gives 1003, distinct among
        // siblings.
        Logger().Error(Object().Name() +
                           " achievement uniqueId cannot be null, add unique id to be something "
                           "like: " +
                           std::to_string(1000 + Object().SiblingIndex()),
                       &Object());
    }
    if (!achievementHandler) {
        Logger().Error("achievement handler cannot be null", &Object());
    }
}

void Achievement::CheckServiceId(const std::string& id, const char* service) {
    // The blank is tested first, so an id gets one message at most; an empty id passes both tests
    // and logs nothing.
    if (id.find(' ') != std::string::npos) {
        Logger().Error(std::string(service) + " achievement id has a blank: \"" + id + "\" in " +
                           Object().Name(),
                       &Object());
    } else if (id == UNSET_SERVICE_ID) {
        Logger().Warning(std::string(service) + " achievement id is not set in " + Object().Name(),
                         &Object());
    }
}

void Achievement::OnAchievementUnlocked() {
    // Once earned, a repeated event plays no sound and writes no file again.
    if (completed) {
        return;
    }
    if (!achievementHandler) {
        throw Engine::Error(Object().Name() + " cannot be earned: achievement handler is null");
    }
    achievementHandler->CompleteAchievement(this);
}

std::string Achievement::GetUniqueId() {
    // Looked up again because this can be called before Awake has cached it, or the component may
    // have been added since.
    if (!uniqueId_) {
        uniqueId_ = GetComponent<UniqueId>();
    }
    if (!uniqueId_) {
        throw Engine::Error(Object().Name() + " achievement has no unique id");
    }
    return uniqueId_->GetId();
}

}  // namespace TarnwickGame
