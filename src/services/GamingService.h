#pragma once
// What the game asks of a gaming service: signing the local player in, who they are, reporting an
// achievement and a score, and the service's own achievement and leaderboard screens. The
// connection holder reaches it as a service of the context; without one nothing online happens.
// Kept this narrow so that a phone's service can stand where the local one stands on a desktop.
#include <functional>
#include <string>

namespace TarnwickGame {

class GamingService {
public:
    virtual ~GamingService() = default;

    // True while the player is signed in; read every frame.
    virtual bool IsAuthenticated() const = 0;
    // Starts signing in; done is called once with the result (perhaps before this returns).
    virtual void Authenticate(std::function<void(bool)> done) = 0;
    // Asks to sign out; IsAuthenticated turns false once the service has done so.
    virtual void SignOut() = 0;
    virtual std::string UserName() const = 0;
    virtual std::string UserId() const = 0;
    // Progress 100 marks the achievement unlocked; done's answer is informative only.
    virtual void ReportProgress(const std::string& achievementId, double progress,
                                std::function<void(bool)> done) = 0;
    virtual void ReportScore(const std::string& leaderboardId, long long score) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
};

}  // namespace TarnwickGame
