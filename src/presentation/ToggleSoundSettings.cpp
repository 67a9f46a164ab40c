#include "presentation/ToggleSoundSettings.h"

#include "core/SettingSwitch.h"
#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"

namespace TarnwickGame {

void ToggleSoundSettings::Reflect(Engine::TypeInfo<ToggleSoundSettings>& type) {
    using T = ToggleSoundSettings;
    type.Field("settingName", &T::settingName)
        .Field("onText", &T::onText)
        .Field("offText", &T::offText)
        .Field("settingText", &T::settingText)
        .Method("ToggleSetting", &T::ToggleSetting)
        .Method("UpdateMasterVolume", &T::UpdateMasterVolume)
        .Method("SetSettings", &T::SetSettings);
}

void ToggleSoundSettings::Awake() {
    ShowChoice();
    UpdateMasterVolume();
}

bool ToggleSoundSettings::HasSettingTurnedOn() const {
    return SettingSwitch::Read(*this, settingName, 1) != 0;
}

void ToggleSoundSettings::ToggleSetting() {
    SetSettings(HasSettingTurnedOn() ? 0 : 1);
    ShowChoice();
    UpdateMasterVolume();
}

void ToggleSoundSettings::SetSettings(int value) {
    SettingSwitch::Write(*this, settingName, value);
}

void ToggleSoundSettings::UpdateMasterVolume() {
    Engine::AudioMixer::Of(Ctx()).SetMasterVolume(HasSettingTurnedOn() ? 1.0f : 0.0f);
}

void ToggleSoundSettings::ShowChoice() {
    SettingSwitch::Label(settingText, HasSettingTurnedOn() ? onText : offText);
}

}  // namespace TarnwickGame
