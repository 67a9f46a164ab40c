/*
 * Mirrors the gaming service's sign-in state in a status number and its text. Connect and Logout
 * start a change, and Update follows the service each frame until the change shows. The calls that
 * need a signed-in player ask the service itself rather than the stored status, and while not
 * signed in they do nothing or return a fixed text.
 */
#include "services/GooglePlayHandler.h"

#include "engine/Context.h"
#include "engine/Engine.h"
#include "services/GamingService.h"
#include "services/GamingServiceHandler.h"

namespace TarnwickGame {

void GooglePlayHandler::Reflect(Engine::TypeInfo<GooglePlayHandler>& type) {
    using T = GooglePlayHandler;
    type.Field("connectionStatus", &T::connectionStatus)
        .Field("mStatus", &T::mStatus)
        .Method("Connect", &T::Connect)
        .Method("Logout", &T::Logout)
        .Method("ShowAchievements", &T::ShowAchievements)
        .Method("ShowLeaderBoards", &T::ShowLeaderBoards);
}

GooglePlayHandler* GooglePlayHandler::OfThisRun(Engine::Context& context) {
    GamingServiceHandler* handler = GamingServiceHandler::Instance(context);
    return handler ? handler->googlePlayHandler : nullptr;
}

GamingService* GooglePlayHandler::Service() const {
    return service_.Of(Ctx());
}

bool GooglePlayHandler::GetIsConnected() const {
    GamingService* service = Service();
    return service && service->IsAuthenticated();
}

std::string GooglePlayHandler::StatusText(int status) {
    switch (status) {
        case GOOGLEPLAY_STATUS_NOT_INITIATED:
            return "not initiated";
        case GOOGLEPLAY_STATUS_NOT_CONNECTED:
            return "not connected";
        case GOOGLEPLAY_STATUS_CONNECTING:
            return "connecting";
        case GOOGLEPLAY_STATUS_CONNECTED_AND_AUTHENTICATION_OK:
            return "connected OK";
        case GOOGLEPLAY_STATUS_FAILED_TO_CONNECT:
            return "failed to connect";
        case GOOGLEPLAY_STATUS_LOGGING_OUT:
            return "logging out";
        case GOOGLEPLAY_STATUS_LOGGED_OUT:
            return "logged out";
        default:
            return "(none)";
    }
}

// Changes the number and its text together; writing connectionStatus alone would leave mStatus
// with the old text.
void GooglePlayHandler::SetStatus(int status) {
    connectionStatus = status;
    mStatus = StatusText(status);
}

void GooglePlayHandler::Update() {
    switch (connectionStatus) {
        case GOOGLEPLAY_STATUS_CONNECTED_AND_AUTHENTICATION_OK:
            // The sign-in can end without a call to Logout, for instance when the service is told
            // to sign out directly.
            if (!GetIsConnected()) {
                SetStatus(GOOGLEPLAY_STATUS_LOGGED_OUT);
            }
            break;
        case GOOGLEPLAY_STATUS_LOGGING_OUT:
            // Repeats the check each frame: the status stays at 4 (logging out) while the service
            // still reports the player as signed in, then becomes 5 (logged out).
            Logout();
            break;
        default:
            // Covers every other status, failed and logged out included, so a sign-in that
            // completes late or outside Connect is still picked up.
            if (GetIsConnected()) {
                SetStatus(GOOGLEPLAY_STATUS_CONNECTED_AND_AUTHENTICATION_OK);
            }
            break;
    }
}

void GooglePlayHandler::Connect() {
    if (GetIsConnected()) {
        SetStatus(GOOGLEPLAY_STATUS_CONNECTED_AND_AUTHENTICATION_OK);
        return;
    }
    // Set before Authenticate, whose callback may run before it returns; set afterwards, it would
    // overwrite the result.
    SetStatus(GOOGLEPLAY_STATUS_CONNECTING);
    GamingService* service = Service();
    if (!service) {
        // Having no service counts as a failed connection, so a caller that polls
        // GetConnectionFailed does not wait forever.
        SetStatus(GOOGLEPLAY_STATUS_FAILED_TO_CONNECT);
        return;
    }
    service->Authenticate([this](bool success) {
        SetStatus(success ? GOOGLEPLAY_STATUS_CONNECTED_AND_AUTHENTICATION_OK
                          : GOOGLEPLAY_STATUS_FAILED_TO_CONNECT);
    });
}

void GooglePlayHandler::Logout() {
    SetStatus(GetIsConnected() ? GOOGLEPLAY_STATUS_LOGGING_OUT : GOOGLEPLAY_STATUS_LOGGED_OUT);
}

std::string GooglePlayHandler::GetConnectedUserName() const {
    // A true GetIsConnected means there is a service, so its result is used without a null check
    // here and in the methods below.
    return GetIsConnected() ? Service()->UserName() : "Player";
}

std::string GooglePlayHandler::GetConnectedUserId() const {
    return GetIsConnected() ? Service()->UserId() : "noId";
}

void GooglePlayHandler::ShowAchievements() {
    if (GetIsConnected()) {
        Service()->ShowAchievements();
    }
}

void GooglePlayHandler::ShowLeaderBoards() {
    if (GetIsConnected()) {
        Service()->ShowLeaderboards();
    }
}

void GooglePlayHandler::ReportProgress(const std::string& achievementId, double progress) {
    if (GetIsConnected()) {
        // The answer is ignored, so a report the service turns down is not sent again from here.
        Service()->ReportProgress(achievementId, progress, [](bool) {});
    }
}

void GooglePlayHandler::ReportScore(const std::string& leaderboardId, long long score) {
    // A score reported while not signed in is dropped, not kept for later.
    if (GetIsConnected()) {
        Service()->ReportScore(leaderboardId, score);
    }
}

}  // namespace TarnwickGame
