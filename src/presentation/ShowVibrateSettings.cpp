/*
 * Flips the stored vibration choice when the event named in eventName is raised. It reads and
 * writes the key of ToggleVibrateSettings, and passes Read the same 1 that switch has as its
 * default.
 */
#include "presentation/ShowVibrateSettings.h"

#include "core/SettingSwitch.h"
#include "engine/Engine.h"
#include "presentation/ToggleVibrateSettings.h"

namespace TarnwickGame {

void ShowVibrateSettings::Reflect(Engine::TypeInfo<ShowVibrateSettings>& type) {
    type.Field("eventName", &ShowVibrateSettings::eventName)
        .ListensNamedBy("eventName", &ShowVibrateSettings::OnToggled);
}

void ShowVibrateSettings::OnToggled() {
    const int now = SettingSwitch::Read(*this, ToggleVibrateSettings::PREFS_VIBRATE, 1);
    SettingSwitch::Write(*this, ToggleVibrateSettings::PREFS_VIBRATE, now != 0 ? 0 : 1);
}

}  // namespace TarnwickGame
