/*
 * Keeps unlocked achievements and recent scores in memory and mirrors them to one JSON file.
 * Authenticate has to come first: it loads the file and sets the signed-in flag that the reports
 * and screens depend on. Each accepted change makes Save write the whole account again. The two
 * show methods only raise an event on the bus.
 */
#include "services/LocalGamingService.h"

#include <nlohmann/json.hpp>

#include "engine/DataFolder.h"
#include "engine/EventBus.h"
#include "engine/Log.h"

namespace TarnwickGame {

namespace {
// Far more than a few dozen ids and three boards need; a longer file is not ours.
constexpr std::uintmax_t MAX_ACCOUNT_LENGTH = 256 * 1024;
}  // namespace

void LocalGamingService::Warn(const std::string& message) const {
    if (log_) {
        log_->Warning(message);
    }
}

// Returns false only without a data folder; a first run and a damaged file both count as signed
// in, with empty records.
bool LocalGamingService::Load() {
    unlocked_.clear();
    scores_.clear();
    if (!folder_) {
        return false;
    }
    try {
        const auto bytes = folder_->Read(ACCOUNT_FILE, MAX_ACCOUNT_LENGTH);
        if (!bytes) {
            return true;  // a first sign-in: the file is written with the first report
        }
        const nlohmann::json account = nlohmann::json::parse(*bytes);
        for (const auto& id : account.at("achievements")) {
            unlocked_.insert(id.get<std::string>());
        }
        for (const auto& [board, scores] : account.at("scores").items()) {
            scores_[board] = scores.get<std::vector<long long>>();
        }
    } catch (const std::exception& error) {
        // A damaged account starts over; the file is replaced at the next report.
        Warn(std::string("gaming service account file cannot be read, starting empty: ") +
             error.what());
        // The failure can come after some ids were inserted, for instance when "scores" is absent,
        // so the half-read data is dropped.
        unlocked_.clear();
        scores_.clear();
    }
    return true;
}

void LocalGamingService::Save() const {
    if (!folder_) {
        return;
    }
    nlohmann::json account;
    // Set even when there is nothing to add: Load reads both keys with at(), which throws if one
    // is absent.
    account["achievements"] = nlohmann::json::array();
    for (const std::string& id : unlocked_) {
        account["achievements"].push_back(id);
    }
    account["scores"] = nlohmann::json::object();
    for (const auto& [board, scores] : scores_) {
        account["scores"][board] = scores;
    }
    try {
        folder_->Write(ACCOUNT_FILE, account.dump(2) + "\n");
    } catch (const std::exception& error) {
        Warn(std::string("gaming service account not saved: ") + error.what());
    }
}

void LocalGamingService::Authenticate(std::function<void(bool)> done) {
    signedIn_ = Load();
    // The callback runs before this method returns; an empty one is skipped, since calling it
    // would throw.
    if (done) {
        done(signedIn_);
    }
}

void LocalGamingService::ReportProgress(const std::string& achievementId, double progress,
                                        std::function<void(bool)> done) {
    // Partial progress is not kept: 99.9 is refused, 100 is accepted.
    const bool accepted = signedIn_ && !achievementId.empty() && progress >= 100;
    // The insert tells whether the id is new, so a repeated unlock is still accepted but does not
    // write the file again.
    if (accepted && unlocked_.insert(achievementId).second) {
        Save();
    }
    if (done) {
        done(accepted);
    }
}

void LocalGamingService::ReportScore(const std::string& leaderboardId, long long score) {
    if (!signedIn_ || leaderboardId.empty()) {
        return;
    }
    std::vector<long long>& scores = scores_[leaderboardId];
    scores.push_back(score);
    // With ten kept, the eleventh score pushes out the one at the front, so the list stays oldest
    // first.
    if (scores.size() > SCORES_KEPT) {
        scores.erase(scores.begin());
    }
    Save();
}

void LocalGamingService::ShowAchievements() {
    if (signedIn_ && bus_) {
        bus_->Raise(SHOW_ACHIEVEMENTS_EVENT, Engine::RaiseMode::ListenerOptional);
    }
}

void LocalGamingService::ShowLeaderboards() {
    if (signedIn_ && bus_) {
        bus_->Raise(SHOW_LEADERBOARDS_EVENT, Engine::RaiseMode::ListenerOptional);
    }
}

}  // namespace TarnwickGame
