/*
 * Writes the connection's state into a label each frame while the slot uses the online service.
 */
#include "services/ShowGooglePlayStatus.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "gamestate/PlayerProfile.h"
#include "services/GooglePlayHandler.h"

namespace TarnwickGame {

void ShowGooglePlayStatus::Reflect(Engine::TypeInfo<ShowGooglePlayStatus>& type) {
    using T = ShowGooglePlayStatus;
    type.Field("googleplay", &T::googleplay)
        .Field("googleplayStatus", &T::googleplayStatus)
        .Required()
        .Field("prefix", &T::prefix);
}

void ShowGooglePlayStatus::Awake() {
    // Clears the text the scene gave the label, so it stays blank until the service is first in
    // use.
    googleplayStatus->SetText("");
}

void ShowGooglePlayStatus::Update() {
    PlayerProfile* profile = PlayerProfile::Instance(Ctx());
    // Looked up every frame, so a holder that appears after this component's activation is still
    // found.
    GooglePlayHandler* holder = GooglePlayHandler::OrOfThisRun(googleplay, Ctx());
    if (holder && profile && profile->UseOnlineGamingService()) {
        googleplayStatus->SetText(prefix + holder->GetConnectionStatusText());
    }
}

}  // namespace TarnwickGame
