/*
 * Keeps no copy of the choice: label and toggle both read the stored value afresh.
 */
#include "core/SettingSwitch.h"

namespace TarnwickGame {

void SettingSwitch::Awake() {
    ShowChoice();
    Apply();
}

int SettingSwitch::GetSetting() const {
    return Read(*this, settingName, whenMissing_);
}

void SettingSwitch::ToggleSetting() {
    // Storing comes first because ShowChoice reads the setting back.
    SetSettings(NextValue(GetSetting()));
    ShowChoice();
    Apply();
    Toggled();
}

void SettingSwitch::ShowChoice() {
    if (settingText) {
        settingText->SetText(LabelOf(GetSetting()));
    }
}

}  // namespace TarnwickGame
