#include "survival/ToggleBlurSetting.h"

#include "core/SettingSwitch.h"
#include "engine/Engine.h"

namespace TarnwickGame {

void ToggleBlurSetting::Reflect(Engine::TypeInfo<ToggleBlurSetting>& type) {
    using T = ToggleBlurSetting;
    type.Field("settingName", &T::settingName)
        .Field("autoText", &T::autoText)
        .Field("onText", &T::onText)
        .Field("offText", &T::offText)
        .Field("settingText", &T::settingText)
        .Method("ToggleSetting", &T::ToggleSetting)
        .Method("SetSettings", &T::SetSettings)
        .Method("SetAutoBlurOff", &T::SetAutoBlurOff);
}

void ToggleBlurSetting::Awake() {
    ShowChoice();
}

int ToggleBlurSetting::GetSetting() const {
    Engine::Prefs* prefs = SettingSwitch::Stored(*this);
    if (prefs && !prefs->HasKey(settingName)) {
        prefs->SetInt(settingName, BLUR_AUTO);
    }
    return SettingSwitch::Read(*this, settingName, BLUR_AUTO);
}

void ToggleBlurSetting::SetSettings(int value) {
    SettingSwitch::Write(*this, settingName, value);
}

void ToggleBlurSetting::ToggleSetting() {
    const int now = GetSetting();
    SetSettings(now == BLUR_AUTO ? BLUR_ON : now == BLUR_ON ? BLUR_OFF : BLUR_AUTO);
    ShowChoice();
}

void ToggleBlurSetting::SetAutoBlurOff() {
    if (IsAutoBlurEnabled()) {
        SetSettings(BLUR_OFF);
        ShowChoice();
    }
}

void ToggleBlurSetting::ShowChoice() {
    const int now = GetSetting();
    SettingSwitch::Label(settingText, now == BLUR_AUTO ? autoText
                                      : now == BLUR_ON ? onText
                                                       : offText);
}

}  // namespace TarnwickGame
