/*
 * Drives a sign-in as a small state machine. A request only sets the state; Update then starts the
 * connection through the holder and polls it every frame until it is connected or has failed,
 * raises the matching event and returns to idle. Signing out skips the states and acts at once.
 */
#include "services/ConnectToGooglePlay.h"

#include "engine/Context.h"
#include "engine/Engine.h"
#include "gamestate/PlayerProfile.h"
#include "services/GamingService.h"
#include "services/GooglePlayHandler.h"

namespace TarnwickGame {

namespace {
constexpr const char* CONNECTED_EVENT = "ConnectedToGamingService";
constexpr const char* FAILED_EVENT = "FailedToConnectToGamingService";
constexpr const char* DISCONNECTED_EVENT = "DisconnectedGamingService";
}  // namespace

void ConnectToGooglePlay::Reflect(Engine::TypeInfo<ConnectToGooglePlay>& type) {
    using T = ConnectToGooglePlay;
    type.Field("state", &T::state)
        .Field("googleplayHandler", &T::googleplayHandler)
        .Required()
        .Method("StartToConnect", &T::StartToConnect)
        .Method("ConnectToGamingService", &T::ConnectToGamingService)
        .Method("Disconnect", &T::Disconnect)
        .Method("CancelConnect", &T::CancelConnect)
        .Raises(CONNECTED_EVENT, Engine::RaiseMode::ListenerOptional)
        .Raises(FAILED_EVENT, Engine::RaiseMode::ListenerOptional)
        .Raises(DISCONNECTED_EVENT, Engine::RaiseMode::ListenerOptional);
}

void ConnectToGooglePlay::Awake() {
    PlayerProfile* profile = PlayerProfile::Instance(Ctx());
    // This only records the request, so the sign-in itself starts in the first Update. Without a
    // profile nothing is requested.
    if (profile && profile->GetTryAutoConnectingToGamingService()) {
        ConnectToGamingService();
    }
}

void ConnectToGooglePlay::ConnectToGamingService() {
    if (!googleplayHandler->GetIsConnected()) {
        state = STATE_SIGN_IN_REQUESTED;
    }
}

void ConnectToGooglePlay::Update() {
    if (state == STATE_IDLE) {
        return;
    }
    // The state at entry is kept because a request moves on to signing in just below. The outcome
    // is thus checked in the same frame, which matters when the service answers before Connect
    // returns.
    const int atStart = state;
    if (state == STATE_SIGN_IN_REQUESTED) {
        googleplayHandler->Connect();
        state = STATE_SIGNING_IN;
    }
    if (atStart == STATE_SIGN_IN_REQUESTED || atStart == STATE_SIGNING_IN) {
        if (googleplayHandler->GetConnectionFailed()) {
            state = STATE_FAILED;
        }
        // Checked after the failure and returning early, so a player the service reports as signed
        // in counts as connected even if the holder's status says failed.
        if (googleplayHandler->GetIsConnected()) {
            Bus().Raise(CONNECTED_EVENT, Engine::RaiseMode::ListenerOptional);
            state = STATE_IDLE;
            return;
        }
    }
    if (state == STATE_FAILED) {
        Logger().Warning("failed to connect", &Object());
        // CancelConnect puts the state back to idle, so the warning and the failure event come
        // once per attempt and not every frame.
        CancelConnect();
    } else if (state == STATE_SIGNED_IN) {
        Bus().Raise(CONNECTED_EVENT, Engine::RaiseMode::ListenerOptional);
        state = STATE_IDLE;
    }
}

void ConnectToGooglePlay::CancelConnect() {
    state = STATE_IDLE;
    Bus().Raise(FAILED_EVENT, Engine::RaiseMode::ListenerOptional);
}

void ConnectToGooglePlay::Disconnect() {
    Bus().Raise(DISCONNECTED_EVENT, Engine::RaiseMode::ListenerOptional);
    // The sign-out button means leaving the service, which the holder itself never asks for.
    if (GamingService* service = Ctx().Service<GamingService>()) {
        service->SignOut();
    }
    // Comes after SignOut because Logout asks the service whether the player is still signed in:
    // if not, the holder is logged out at once, otherwise it keeps waiting.
    googleplayHandler->Logout();
}

}  // namespace TarnwickGame
