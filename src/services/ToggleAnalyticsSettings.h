#pragma once
// Whether the game keeps its analytics file in the data folder: on unless the player turned it
// off. The file is only ever written on this machine.
#include "core/SettingSwitch.h"

namespace TarnwickGame {

class ToggleAnalyticsSettings : public SettingSwitch {
public:
    static constexpr const char* PREFS_KEY = "settings_analytics";

    ToggleAnalyticsSettings() : SettingSwitch(PREFS_KEY, "开启（仅保存在本机）", "关闭", 1) {}

    static void Reflect(Engine::TypeInfo<ToggleAnalyticsSettings>& type) { ReflectSwitch(type); }
};

}  // namespace TarnwickGame
