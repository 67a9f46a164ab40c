#pragma once
// The online leaderboards setting: enabled unless the player turned it off.
#include <string>

#include "services/TwoLevelSetting.h"

namespace TarnwickGame {

class ToggleGooglePlaySetting : public TwoLevelSetting {
public:
    static constexpr const char* TOGGLED_EVENT = "ToggledGooglePlaySetting";
    static constexpr int GOOGLEPLAY_SETTING_LEADERBOARDS_DISABLED = 0;
    static constexpr int GOOGLEPLAY_SETTING_LEADERBOARDS_ENABLED = 1;

    std::string leaderBoardWinNormal;
    std::string leaderBoardWinTough;
    std::string leaderBoardExtreme;

    ToggleGooglePlaySetting()
        : TwoLevelSetting("settings_online_googleplay", "OFF (online leaderboards are disabled)",
                          "ON (online leaderboards enabled)", TOGGLED_EVENT, false) {}

    static void Reflect(Engine::TypeInfo<ToggleGooglePlaySetting>& type);

    bool GetLeaderboardIsEnabled() const {
        return GetSettingValue() == GOOGLEPLAY_SETTING_LEADERBOARDS_ENABLED;
    }
    // Scores are not posted: the boards keep what the service itself is told.
    void SubmitScoreWinNormal(int score) { (void)score; }
    void SubmitScoreWinTough(int score) { (void)score; }
};

}  // namespace TarnwickGame
