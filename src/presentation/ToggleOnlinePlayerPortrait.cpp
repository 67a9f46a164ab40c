/*
 * Logs the portrait setting's value from the Toggled hook; the switch's other behaviour comes from
 * SettingSwitch.
 */
#include "presentation/ToggleOnlinePlayerPortrait.h"

#include "engine/Engine.h"

namespace TarnwickGame {

void ToggleOnlinePlayerPortrait::Reflect(Engine::TypeInfo<ToggleOnlinePlayerPortrait>& type) {
    ReflectSwitch(type);
}

void ToggleOnlinePlayerPortrait::Toggled() {
    Logger().Info("toggling setting, it is now: " + std::to_string(GetSetting()), &Object());
}

}  // namespace TarnwickGame
