#pragma once
// The main menu's buttons of the gaming service: signing in and out, and the service's
// achievement and leaderboard screens. The service lives apart from the menu's scene, across
// loads, so the buttons reach it through this component.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class ConnectToGooglePlay;
class GooglePlayHandler;

class OnlineButtons : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<OnlineButtons>& type);

    void SignIn();
    void SignOut();
    void ShowAchievements();
    void ShowLeaderBoards();

private:
    GooglePlayHandler* Holder() const;
    ConnectToGooglePlay* Driver() const;
};

}  // namespace TarnwickGame
