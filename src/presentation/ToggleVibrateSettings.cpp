/*
 * Registers the vibration switch under its own member names and limits how often the device
 * buzzes. DoVibrate checks the setting and the time since the last buzz, then records the new one.
 */
#include "presentation/ToggleVibrateSettings.h"

#include "engine/Engine.h"
#include "engine/ui/Platform.h"

namespace TarnwickGame {

void ToggleVibrateSettings::Reflect(Engine::TypeInfo<ToggleVibrateSettings>& type) {
    using T = ToggleVibrateSettings;
    ReflectSwitch(type, {.keyField = nullptr,
                         .labelField = "vibrateSettingsText",
                         .toggle = "ToggleVibrate",
                         .set = "SetVibrateSettings"});
    type.Field("lastTimeVibrated", &T::lastTimeVibrated).Method("DoVibrate", &T::DoVibrate);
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

// After a buzz at 10 s, one at 10.5 s is refused and one at 10.75 s passes. Without vibratedOnce_,
// the initial time of 0 would block buzzes in the first 0.75 s.
bool ToggleVibrateSettings::GetVibratedMomentAgo() const {
    return vibratedOnce_ && Clock().realtimeSinceStartup - lastTimeVibrated < MIN_SECONDS_BETWEEN;
}

void ToggleVibrateSettings::SetVibratedMomentAgo() {
    lastTimeVibrated = static_cast<float>(Clock().realtimeSinceStartup);
    vibratedOnce_ = true;
}

}  // namespace TarnwickGame
