/*
 * Polls the slot's choice and the connection each frame to show or hide the sign-in corner and its
 * button.
 */
#include "services/ShowIfStatusFailedToConnect.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "gamestate/PlayerProfile.h"
#include "services/GooglePlayHandler.h"

namespace TarnwickGame {

void ShowIfStatusFailedToConnect::Reflect(Engine::TypeInfo<ShowIfStatusFailedToConnect>& type) {
    type.Field("buttonGO", &ShowIfStatusFailedToConnect::buttonGO)
        .Required()
        .Field("loginContainer", &ShowIfStatusFailedToConnect::loginContainer)
        .Required();
}

void ShowIfStatusFailedToConnect::Awake() {
    // Looked up only once: if no holder is found at activation, the button keeps the state the
    // scene gave it.
    googleplay_ = GooglePlayHandler::OrOfThisRun(GetComponent<GooglePlayHandler>(), Ctx());
}

void ShowIfStatusFailedToConnect::Update() {
    PlayerProfile* profile = PlayerProfile::Instance(Ctx());
    const bool inUse = profile && profile->UseOnlineGamingService();
    loginContainer->SetActive(inUse);
    // While the service is not in use, only the container is switched and the button's own state
    // is left alone.
    if (inUse && googleplay_) {
        buttonGO->SetActive(!googleplay_->GetConnectionStatusOK());
    }
}

}  // namespace TarnwickGame
