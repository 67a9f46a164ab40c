/*
 * Keeps one handler per context and passes calls on to its connection holder. The first to wake
 * takes the context's instance slot, and a later one destroys its own object. The holder may be
 * null: the player then counts as not connected and progress reports are dropped.
 */
#include "services/GamingServiceHandler.h"

#include "engine/Context.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "services/GooglePlayHandler.h"

namespace TarnwickGame {

void GamingServiceHandler::Reflect(Engine::TypeInfo<GamingServiceHandler>& type) {
    using T = GamingServiceHandler;
    type.Field("googlePlayHandler", &T::googlePlayHandler)
        .Field("isAndroid", &T::isAndroid)
        .Field("isSteam", &T::isSteam)
        .Field("isIos", &T::isIos)
        .Method("Init", &T::Init);
}

GamingServiceHandler* GamingServiceHandler::Instance(Engine::Context& context) {
    return context.Instance<GamingServiceHandler>();
}

void GamingServiceHandler::Awake() {
    // A reference to the context's slot, so the assignment below registers this handler for
    // Instance.
    GamingServiceHandler*& instance = Ctx().Instance<GamingServiceHandler>();
    if (instance && instance != this) {
        Logger().Warning("gaming service handler already exists, removing this one", &Object());
        Object().Destroy();
        return;
    }
    instance = this;
    if (!googlePlayHandler) {
        LogMissing("googlePlayHandler");
    }
}

void GamingServiceHandler::OnDestroy() {
    GamingServiceHandler*& instance = Ctx().Instance<GamingServiceHandler>();
    // A rejected duplicate is destroyed too; without this check it would clear the slot of the
    // handler that stays.
    if (instance == this) {
        instance = nullptr;
    }
}

bool GamingServiceHandler::GetIsConnected() const {
    return googlePlayHandler && googlePlayHandler->GetIsConnected();
}

std::string GamingServiceHandler::GetOnlinePlayerName() const {
    // A true GetIsConnected also proves that the holder is not null, so it can be used directly.
    return GetIsConnected() ? googlePlayHandler->GetConnectedUserName() : "";
}

void GamingServiceHandler::ReportProgress(const std::string& achievementId, double progress) {
    if (googlePlayHandler) {
        googlePlayHandler->ReportProgress(achievementId, progress);
    }
}

}  // namespace TarnwickGame
