#pragma once
// The gaming service for the whole run (its object survives scene loads): whether the player is
// signed in, their online name for the profile, and the reports of the achievements.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Context;
}

namespace TarnwickGame {

class GooglePlayHandler;

class GamingServiceHandler : public Engine::Component {
public:
    GooglePlayHandler* googlePlayHandler = nullptr;
    // The reports go to the connection holder's service; the local one stands in on a desktop.
    bool isAndroid = true;
    bool isSteam = false;
    bool isIos = false;

    static void Reflect(Engine::TypeInfo<GamingServiceHandler>& type);

    static GamingServiceHandler* Instance(Engine::Context& context);

    bool GetIsConnected() const;
    // The signed-in player's name, or empty while not signed in.
    std::string GetOnlinePlayerName() const;
    void Init() {}
    void ReportProgress(const std::string& achievementId, double progress);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace TarnwickGame
