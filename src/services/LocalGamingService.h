#pragma once
// The gaming service of a desktop, which has no online one: signing in opens the account file in
// the data folder, and the achievements and scores reported are kept there (an unlocked
// achievement once, the latest scores of each board). Its screens are the main menu's: asking for
// one raises an event that the menu's screen answers, filled from what is kept here.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "services/GamingService.h"

namespace Engine {
class DataFolder;
class EventBus;
class Log;
}  // namespace Engine

namespace TarnwickGame {

class LocalGamingService : public GamingService {
public:
    static constexpr const char* ACCOUNT_FILE = "gaming_service.json";
    static constexpr const char* SHOW_ACHIEVEMENTS_EVENT = "ShowServiceAchievements";
    static constexpr const char* SHOW_LEADERBOARDS_EVENT = "ShowServiceLeaderboards";
    static constexpr const char* USER_NAME = "本地玩家";
    static constexpr const char* USER_ID = "local";
    static constexpr std::size_t SCORES_KEPT = 10;

    // Any of the three may be null (a test's service): nothing is then kept, logged or raised.
    LocalGamingService(Engine::DataFolder* folder, Engine::EventBus* bus, Engine::Log* log)
        : folder_(folder), bus_(bus), log_(log) {}

    bool IsAuthenticated() const override { return signedIn_; }
    void Authenticate(std::function<void(bool)> done) override;
    void SignOut() override { signedIn_ = false; }
    std::string UserName() const override { return signedIn_ ? USER_NAME : ""; }
    std::string UserId() const override { return signedIn_ ? USER_ID : ""; }
    void ReportProgress(const std::string& achievementId, double progress,
                        std::function<void(bool)> done) override;
    void ReportScore(const std::string& leaderboardId, long long score) override;
    void ShowAchievements() override;
    void ShowLeaderboards() override;

    const std::set<std::string>& UnlockedAchievements() const { return unlocked_; }
    // The scores reported to each board, oldest first, the latest SCORES_KEPT of them.
    const std::map<std::string, std::vector<long long>>& Scores() const { return scores_; }

private:
    bool Load();
    void Save() const;
    void Warn(const std::string& message) const;

    Engine::DataFolder* folder_;
    Engine::EventBus* bus_;
    Engine::Log* log_;
    bool signedIn_ = false;
    std::set<std::string> unlocked_;
    std::map<std::string, std::vector<long long>> scores_;
};

}  // namespace TarnwickGame
