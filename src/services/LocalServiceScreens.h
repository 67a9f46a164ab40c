#pragma once
// The local gaming service's own screens in the main menu: the achievements it was told of and
// the scores of each board, listed as text when the service is asked to show them.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

namespace TarnwickGame {

class LocalGamingService;

class LocalServiceScreens : public Engine::Component {
public:
    static constexpr const char* NOTHING_YET = "（还没有记录）";

    Engine::SceneObject* hideGO = nullptr;
    Engine::SceneObject* achievementsScreen = nullptr;
    Engine::Text* achievementsText = nullptr;
    Engine::SceneObject* leaderboardScreen = nullptr;
    Engine::Text* leaderboardText = nullptr;

    static void Reflect(Engine::TypeInfo<LocalServiceScreens>& type);

    // One line per achievement id; per board its name and its scores, latest last.
    static std::string AchievementsList(const LocalGamingService& service);
    static std::string LeaderboardList(const LocalGamingService& service);

private:
    void OnShowAchievements();
    void OnShowLeaderboards();
    const LocalGamingService* Service() const;
    void Open(Engine::SceneObject* screen, Engine::Text* text, const std::string& list);
};

}  // namespace TarnwickGame
