#include "survival/ToggleBlurSetting.h"

#include "engine/Engine.h"

namespace TarnwickGame {

void ToggleBlurSetting::Reflect(Engine::TypeInfo<ToggleBlurSetting>& type) {
    ReflectSwitch(type);
    type.Field("autoText", &ToggleBlurSetting::autoText)
        .Method("SetAutoBlurOff", &ToggleBlurSetting::SetAutoBlurOff);
}

int ToggleBlurSetting::GetSetting() const {
    Engine::Prefs* prefs = Stored(*this);
    if (prefs && !prefs->HasKey(settingName)) {
        prefs->SetInt(settingName, BLUR_AUTO);
    }
    return SettingSwitch::GetSetting();
}

void ToggleBlurSetting::SetAutoBlurOff() {
    if (IsAutoBlurEnabled()) {
        SetSettings(BLUR_OFF);
        ShowChoice();
    }
}

}  // namespace TarnwickGame
