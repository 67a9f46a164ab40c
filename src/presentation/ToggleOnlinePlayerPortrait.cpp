#include "presentation/ToggleOnlinePlayerPortrait.h"

#include "core/SettingSwitch.h"
#include "engine/Engine.h"

namespace TarnwickGame {

void ToggleOnlinePlayerPortrait::Reflect(Engine::TypeInfo<ToggleOnlinePlayerPortrait>& type) {
    using T = ToggleOnlinePlayerPortrait;
    type.Field("settingName", &T::settingName)
        .Field("onText", &T::onText)
        .Field("offText", &T::offText)
        .Field("settingText", &T::settingText)
        .Method("ToggleSetting", &T::ToggleSetting)
        .Method("SetSettings", &T::SetSettings);
}

void ToggleOnlinePlayerPortrait::Awake() {
    ShowChoice();
}

bool ToggleOnlinePlayerPortrait::HasSettingTurnedOn() const {
    return SettingSwitch::Read(*this, settingName, 1) != 0;
}

void ToggleOnlinePlayerPortrait::ToggleSetting() {
    SetSettings(HasSettingTurnedOn() ? 0 : 1);
    ShowChoice();
    Logger().Info("toggling setting, it is now: " +
                      std::to_string(SettingSwitch::Read(*this, settingName, 1)),
                  &Object());
}

void ToggleOnlinePlayerPortrait::SetSettings(int value) {
    SettingSwitch::Write(*this, settingName, value);
}

void ToggleOnlinePlayerPortrait::ShowChoice() {
    SettingSwitch::Label(settingText, HasSettingTurnedOn() ? onText : offText);
}

}  // namespace TarnwickGame
