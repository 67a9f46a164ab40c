/*
 * Reads and writes one integer under key_ through SettingSwitch; a toggle stores the new value
 * before raising its event.
 */
#include "services/TwoLevelSetting.h"

#include "core/SettingSwitch.h"
#include "engine/Engine.h"

namespace TarnwickGame {

int TwoLevelSetting::GetSettingValue() const {
    return SettingSwitch::Read(*this, key_, defaultSetting);
}

void TwoLevelSetting::SetSettingsValue(int value) {
    SettingSwitch::Write(*this, key_, value);
}

bool TwoLevelSetting::HasSetting() const {
    Engine::Prefs* prefs = SettingSwitch::Stored(*this);
    return prefs && prefs->HasKey(key_);
}

void TwoLevelSetting::ToggleSetting() {
    if (storeDefaultFirst_ && !HasSetting()) {
        SetSettingsValue(defaultSetting);
    }
    // Any value but 1 counts as off, so a stored 5 toggles to 1, and 1 to 0.
    SetSettingsValue(GetSettingValue() == 1 ? 0 : 1);
    Bus().Raise(toggledEvent_);
}

}  // namespace TarnwickGame
