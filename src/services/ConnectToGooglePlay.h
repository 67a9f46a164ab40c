#pragma once
// The sign-in driver: the sign-in button asks for it, each frame drives it through the connection
// holder, and the outcome is announced (connected, or failed and cancelled); at start-up it signs
// in by itself when the slot asks to. The sign-out button signs the player out.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class GooglePlayHandler;

class ConnectToGooglePlay : public Engine::Component {
public:
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_SIGN_IN_REQUESTED = 1;
    static constexpr int STATE_SIGNING_IN = 2;
    static constexpr int STATE_SIGNED_IN = 3;
    static constexpr int STATE_FAILED = 4;

    int state = STATE_IDLE;
    GooglePlayHandler* googleplayHandler = nullptr;

    static void Reflect(Engine::TypeInfo<ConnectToGooglePlay>& type);

    void StartToConnect() { ConnectToGamingService(); }
    // Asks for a sign-in unless the player is signed in already.
    void ConnectToGamingService();
    void Disconnect();
    void CancelConnect();

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace TarnwickGame
