#pragma once
// The connection holder: whether the player is signed in to the gaming service, followed each
// frame from what the service reports, with a text for each state. Sign-in is started here; it
// never signs the player out of the service itself but waits until the service reports it.
#include <string>

#include "core/KeptService.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Context;
}

namespace TarnwickGame {

class GamingService;

class GooglePlayHandler : public Engine::Component {
public:
    static constexpr int GOOGLEPLAY_STATUS_NOT_INITIATED = -1;
    static constexpr int GOOGLEPLAY_STATUS_NOT_CONNECTED = 0;
    static constexpr int GOOGLEPLAY_STATUS_CONNECTING = 1;
    static constexpr int GOOGLEPLAY_STATUS_CONNECTED_AND_AUTHENTICATION_OK = 2;
    static constexpr int GOOGLEPLAY_STATUS_FAILED_TO_CONNECT = 3;
    static constexpr int GOOGLEPLAY_STATUS_LOGGING_OUT = 4;
    static constexpr int GOOGLEPLAY_STATUS_LOGGED_OUT = 5;

    int connectionStatus = GOOGLEPLAY_STATUS_NOT_INITIATED;
    std::string mStatus;

    static void Reflect(Engine::TypeInfo<GooglePlayHandler>& type);

    // The holder of the run's gaming service handler, for the scenes that cannot reference it
    // (it lives apart from them, across loads); null when there is none.
    static GooglePlayHandler* OfThisRun(Engine::Context& context);
    // The given holder, else the run's.
    static GooglePlayHandler* OrOfThisRun(GooglePlayHandler* given, Engine::Context& context) {
        return given ? given : OfThisRun(context);
    }

    void Connect();
    void Logout();
    // Asks the service itself (false without one).
    bool GetIsConnected() const;
    bool GetConnectionStatusOK() const {
        return connectionStatus == GOOGLEPLAY_STATUS_CONNECTED_AND_AUTHENTICATION_OK;
    }
    bool GetConnectionFailed() const {
        return connectionStatus == GOOGLEPLAY_STATUS_FAILED_TO_CONNECT;
    }
    std::string GetConnectionStatusText() const { return StatusText(connectionStatus); }
    static std::string StatusText(int status);
    std::string GetConnectedUserName() const;
    std::string GetConnectedUserId() const;
    void ShowAchievements();
    void ShowLeaderBoards();
    // Reports an achievement at the service; skipped while not signed in.
    void ReportProgress(const std::string& achievementId, double progress);
    void ReportScore(const std::string& leaderboardId, long long score);

protected:
    void Update() override;

private:
    // Asked every frame, to follow a sign-in that completes on the service's own time.
    GamingService* Service() const;
    KeptService<GamingService> service_;
    void SetStatus(int status);
};

}  // namespace TarnwickGame
