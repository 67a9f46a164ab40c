/*
 * Drives the master volume from the sound switch, 1 when on and 0 when off, whether called by
 * Apply or by the reflected method name.
 */
#include "presentation/ToggleSoundSettings.h"

#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"

namespace TarnwickGame {

void ToggleSoundSettings::Reflect(Engine::TypeInfo<ToggleSoundSettings>& type) {
    ReflectSwitch(type);
    type.Method("UpdateMasterVolume", &ToggleSoundSettings::UpdateMasterVolume);
}

void ToggleSoundSettings::UpdateMasterVolume() {
    Engine::AudioMixer::Of(Ctx()).SetMasterVolume(HasSettingTurnedOn() ? 1.0f : 0.0f);
}

}  // namespace TarnwickGame
