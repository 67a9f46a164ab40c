#pragma once
// The vibration switch (on unless turned off), and the buzz itself, at most one per 0.75 seconds
// so that several catches in one frame feel like one. Its key is a constant that the event-driven
// switch (ShowVibrateSettings) shares.
#include "core/SettingSwitch.h"

namespace TarnwickGame {

class ToggleVibrateSettings : public SettingSwitch {
public:
    static constexpr const char* PREFS_VIBRATE = "settings_vibrate";
    static constexpr double MIN_SECONDS_BETWEEN = 0.75;

    float lastTimeVibrated = 0;
    // The label under the name the settings screen knows it by.
    Engine::Text*& vibrateSettingsText = settingText;

    ToggleVibrateSettings() : SettingSwitch(PREFS_VIBRATE, "开启", "关闭", 1) {}

    static void Reflect(Engine::TypeInfo<ToggleVibrateSettings>& type);

    void ToggleVibrate() { ToggleSetting(); }
    void SetVibrateSettings(int value) { SetSettings(value); }
    void DoVibrate();
    bool GetVibratedMomentAgo() const;
    void SetVibratedMomentAgo();

private:
    bool vibratedOnce_ = false;
};

}  // namespace TarnwickGame
