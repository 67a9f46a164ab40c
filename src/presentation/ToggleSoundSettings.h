#pragma once
// The sound switch: on unless the player turned it off; the master volume follows it from the
// first screen on.
#include "core/SettingSwitch.h"

namespace TarnwickGame {

class ToggleSoundSettings : public SettingSwitch {
public:
    ToggleSoundSettings()
        : SettingSwitch("settings_sound_use_default", "开启（最推荐）", "关闭", 1) {}

    static void Reflect(Engine::TypeInfo<ToggleSoundSettings>& type);

    void UpdateMasterVolume();

protected:
    void Apply() override { UpdateMasterVolume(); }
};

}  // namespace TarnwickGame
