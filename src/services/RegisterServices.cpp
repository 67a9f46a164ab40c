// The component types of this subsystem that scene files may name.
#include "services/RegisterServices.h"
#include "services/AnalyticsGameOverEvent.h"
#include "services/AnalyticsHandler.h"
#include "services/AnalyticsMainMenu.h"
#include "services/ConnectToGooglePlay.h"
#include "services/GamingServiceHandler.h"
#include "services/GoToGooglePlay.h"
#include "services/GooglePlayHandler.h"
#include "services/LocalServiceScreens.h"
#include "services/OnlineButtons.h"
#include "services/PostOnlineScore.h"
#include "services/ShowAD.h"
#include "services/ShowAdSetting.h"
#include "services/ShowGooglePlaySetting.h"
#include "services/ShowGooglePlayStatus.h"
#include "services/ShowIfStatusFailedToConnect.h"
#include "services/ShowWhenLeaderboardsInUse.h"
#include "services/ToggleAdvertising.h"
#include "services/ToggleAnalyticsSettings.h"
#include "services/ToggleGooglePlaySetting.h"
#include "services/UnlockAchievement.h"
#include "services/VisitWebsite.h"

namespace TarnwickGame {

// Each call ties a string to a C++ type, so that a scene file can name the type by that string.
// The strings are shared with the scene files: a class can be renamed in C++ while its string
// stays, but changing a string leaves the scenes that use the old one without a match. A new
// component needs its include above and its own line here before a scene can name it.
void RegisterServices(Engine::TypeRegistry& registry) {
    registry.Register<LocalServiceScreens>("LocalServiceScreens");
    registry.Register<OnlineButtons>("OnlineButtons");
    registry.Register<ToggleAnalyticsSettings>("ToggleAnalyticsSettings");
    registry.Register<AnalyticsMainMenu>("AnalyticsMainMenu");
    registry.Register<AnalyticsHandler>("AnalyticsHandler");
    registry.Register<AnalyticsGameOverEvent>("AnalyticsGameOverEvent");
    // OnlineButtons asks the GooglePlayHandler for this component, so signing in from the menu
    // needs both types to be available to scenes.
    registry.Register<ConnectToGooglePlay>("ConnectToGooglePlay");
    registry.Register<GamingServiceHandler>("GamingServiceHandler");
    registry.Register<GoToGooglePlay>("GoToGooglePlay");
    registry.Register<GooglePlayHandler>("GooglePlayHandler");
    registry.Register<PostOnlineScore>("PostOnlineScore");
    // The setting labels work in pairs: ShowAdSetting requires a ToggleAdvertising, and
    // ShowGooglePlaySetting a ToggleGooglePlaySetting, so neither half of a pair is of use without
    // the other's line.
    registry.Register<ShowAdSetting>("ShowAdSetting");
    registry.Register<ShowGooglePlaySetting>("ShowGooglePlaySetting");
    registry.Register<ShowGooglePlayStatus>("ShowGooglePlayStatus");
    registry.Register<ShowIfStatusFailedToConnect>("ShowIfStatusFailedToConnect");
    registry.Register<ShowWhenLeaderboardsInUse>("ShowWhenLeaderboardsInUse");
    registry.Register<ToggleAdvertising>("ToggleAdvertising");
    registry.Register<ToggleGooglePlaySetting>("ToggleGooglePlaySetting");
    registry.Register<UnlockAchievement>("UnlockAchievement");
    registry.Register<VisitWebsite>("VisitWebsite");
    registry.Register<ShowAD>("ShowAD");
}

}  // namespace TarnwickGame
