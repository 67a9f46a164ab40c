#pragma once
// Which portrait stands for the player online: male unless the player chose female.
#include "core/SettingSwitch.h"

namespace TarnwickGame {

class ToggleOnlinePlayerPortrait : public SettingSwitch {
public:
    ToggleOnlinePlayerPortrait()
        : SettingSwitch("online_player_portrait_male", "MALE", "FEMALE", 1) {}

    static void Reflect(Engine::TypeInfo<ToggleOnlinePlayerPortrait>& type);

protected:
    void Toggled() override;
};

}  // namespace TarnwickGame
