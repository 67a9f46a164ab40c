#include "presentation/ToggleVibrateSettings.h"

#include "core/SettingSwitch.h"
#include "engine/Engine.h"
#include "engine/ui/Platform.h"

namespace TarnwickGame {

void ToggleVibrateSettings::Reflect(Engine::TypeInfo<ToggleVibrateSettings>& type) {
    using T = ToggleVibrateSettings;
    type.Field("onText", &T::onText)
        .Field("offText", &T::offText)
        .Field("vibrateSettingsText", &T::vibrateSettingsText)
        .Field("lastTimeVibrated", &T::lastTimeVibrated)
        .Method("ToggleVibrate", &T::ToggleVibrate)
        .Method("SetVibrateSettings", &T::SetVibrateSettings)
        .Method("DoVibrate", &T::DoVibrate);
}

void ToggleVibrateSettings::Awake() {
    ShowChoice();
}

bool ToggleVibrateSettings::HasSettingTurnedOn() const {
    return SettingSwitch::Read(*this, PREFS_VIBRATE, 1) != 0;
}

void ToggleVibrateSettings::ToggleVibrate() {
    SetVibrateSettings(HasSettingTurnedOn() ? 0 : 1);
    ShowChoice();
}

void ToggleVibrateSettings::SetVibrateSettings(int value) {
    SettingSwitch::Write(*this, PREFS_VIBRATE, value);
}

void ToggleVibrateSettings::DoVibrate() {
    if (!HasSettingTurnedOn() || GetVibratedMomentAgo()) {
        return;
    }
    if (Engine::Platform* platform = Ctx().Service<Engine::Platform>()) {
        platform->Vibrate();
    }
    SetVibratedMomentAgo();
}

bool ToggleVibrateSettings::GetVibratedMomentAgo() const {
    return vibratedOnce_ && Clock().realtimeSinceStartup - lastTimeVibrated < MIN_SECONDS_BETWEEN;
}

void ToggleVibrateSettings::SetVibratedMomentAgo() {
    lastTimeVibrated = static_cast<float>(Clock().realtimeSinceStartup);
    vibratedOnce_ = true;
}

void ToggleVibrateSettings::ShowChoice() {
    SettingSwitch::Label(vibrateSettingsText, HasSettingTurnedOn() ? onText : offText);
}

}  // namespace TarnwickGame
