/*
 * Shows the local gaming service's records as text on two menu screens. Reflect ties the service's
 * two show events to handlers; each handler finds the service, builds its list and gives it to
 * Open, which fills the text and swaps the objects shown. No list is cached, so each opening shows
 * what the service holds at that moment.
 */
#include "services/LocalServiceScreens.h"

#include "engine/Context.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "presentation/BackButtonHandler.h"
#include "services/LocalGamingService.h"

namespace TarnwickGame {

void LocalServiceScreens::Reflect(Engine::TypeInfo<LocalServiceScreens>& type) {
    using T = LocalServiceScreens;
    // The event names are the service's own constants, so the raising and the listening side
    // cannot drift apart. hideGO is the one field not marked as required.
    type.Field("hideGO", &T::hideGO)
        .Field("achievementsScreen", &T::achievementsScreen)
        .Required()
        .Field("achievementsText", &T::achievementsText)
        .Required()
        .Field("leaderboardScreen", &T::leaderboardScreen)
        .Required()
        .Field("leaderboardText", &T::leaderboardText)
        .Required()
        .Listens(LocalGamingService::SHOW_ACHIEVEMENTS_EVENT, &T::OnShowAchievements)
        .Listens(LocalGamingService::SHOW_LEADERBOARDS_EVENT, &T::OnShowLeaderboards);
}

std::string LocalServiceScreens::AchievementsList(const LocalGamingService& service) {
    std::string list;
    // The ids come from a set, so they are listed in sorted order, not in the order they were
    // unlocked.
    for (const std::string& id : service.UnlockedAchievements()) {
        list += id + "\n";
    }
    return list.empty() ? NOTHING_YET : list;
}

std::string LocalServiceScreens::LeaderboardList(const LocalGamingService& service) {
    std::string list;
    for (const auto& [board, scores] : service.Scores()) {
        // A board "easy" with the scores 120 and 95 gives the line "easy: 120 95".
        list += board + ":";
        for (long long score : scores) {
            list += " " + std::to_string(score);
        }
        list += "\n";
    }
    return list.empty() ? NOTHING_YET : list;
}

const LocalGamingService* LocalServiceScreens::Service() const {
    // Gives null when the gaming service in use is of another type, and the handlers then open
    // nothing.
    return dynamic_cast<const LocalGamingService*>(Ctx().Service<GamingService>());
}

void LocalServiceScreens::Open(Engine::SceneObject* screen, Engine::Text* text,
                               const std::string& list) {
    text->SetText(list);
    BackButtonHandler::SetScreenShown(hideGO, false);
    BackButtonHandler::SetScreenShown(screen, true);
}

void LocalServiceScreens::OnShowAchievements() {
    if (const LocalGamingService* service = Service()) {
        Open(achievementsScreen, achievementsText, AchievementsList(*service));
    }
}

void LocalServiceScreens::OnShowLeaderboards() {
    if (const LocalGamingService* service = Service()) {
        Open(leaderboardScreen, leaderboardText, LeaderboardList(*service));
    }
}

}  // namespace TarnwickGame
