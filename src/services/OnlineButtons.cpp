/*
 * Passes the menu's button presses on to the gaming service. Holder looks up the run's service
 * object afresh at each press, and Driver asks that object for its connecting component. The two
 * show buttons need only the holder, while signing in and out go through the driver.
 */
#include "services/OnlineButtons.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "gamestate/PlayerProfile.h"
#include "services/ConnectToGooglePlay.h"
#include "services/GooglePlayHandler.h"

namespace TarnwickGame {

void OnlineButtons::Reflect(Engine::TypeInfo<OnlineButtons>& type) {
    using T = OnlineButtons;
    type.Method("SignIn", &T::SignIn)
        .Method("SignOut", &T::SignOut)
        .Method("ShowAchievements", &T::ShowAchievements)
        .Method("ShowLeaderBoards", &T::ShowLeaderBoards);
}

GooglePlayHandler* OnlineButtons::Holder() const {
    GooglePlayHandler* holder = GooglePlayHandler::OfThisRun(Ctx());
    if (!holder) {
        Logger().Warning("no gaming service in this run", &Object());
    }
    return holder;
}

ConnectToGooglePlay* OnlineButtons::Driver() const {
    GooglePlayHandler* holder = Holder();
    // A missing holder has already been logged by Holder; a holder without the connecting
    // component gives null with no warning.
    return holder ? holder->GetComponent<ConnectToGooglePlay>() : nullptr;
}

void OnlineButtons::SignIn() {
    // Signing in says the slot wants the service: its status shows from now on.
    if (PlayerProfile* profile = PlayerProfile::Instance(Ctx())) {
        // Set before the driver is looked up, so the choice is marked in the profile even when
        // there is nothing to connect to.
        profile->useOnlineGamingService = true;
    }
    if (ConnectToGooglePlay* driver = Driver()) {
        driver->StartToConnect();
    }
}

void OnlineButtons::SignOut() {
    if (ConnectToGooglePlay* driver = Driver()) {
        driver->Disconnect();
    }
}

void OnlineButtons::ShowAchievements() {
    if (GooglePlayHandler* holder = Holder()) {
        holder->ShowAchievements();
    }
}

void OnlineButtons::ShowLeaderBoards() {
    if (GooglePlayHandler* holder = Holder()) {
        holder->ShowLeaderBoards();
    }
}

}  // namespace TarnwickGame
