#pragma once
// The ads setting: on unless the player turned it off; the first activation stores the default.
// Nothing in the game reads it beyond its label: the ads themselves do not ask.
#include "services/TwoLevelSetting.h"

namespace TarnwickGame {

class ToggleAdvertising : public TwoLevelSetting {
public:
    static constexpr const char* PREFS_KEY = "prefs_settings_advertising";
    static constexpr const char* TOGGLED_EVENT = "ToggledAdSetting";

    ToggleAdvertising()
        : TwoLevelSetting(PREFS_KEY, "OFF (turning on the ads helps support development)",
                          "EVIL (Thank you for supporting development)", TOGGLED_EVENT, true) {}

    static void Reflect(Engine::TypeInfo<ToggleAdvertising>& type) {
        ReflectLevels(type, TOGGLED_EVENT);
    }

    int GetAdSettingLevel() const { return GetSettingValue(); }
    bool GetShowAdOnLaunchScreen() const { return GetSettingValue() == 1; }

protected:
    void Awake() override {
        if (!HasSetting()) {
            SetSettingsValue(defaultSetting);
        }
    }
};

}  // namespace TarnwickGame
