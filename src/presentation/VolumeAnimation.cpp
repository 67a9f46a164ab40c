/*
 * Fades a sound's volume toward maxVolume while maxVolumeSet_ is true, and toward 0 otherwise.
 * Each Update starts from the sound's current volume, so a change of target midway continues from
 * there.
 */
#include "presentation/VolumeAnimation.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace TarnwickGame {

void VolumeAnimation::Reflect(Engine::TypeInfo<VolumeAnimation>& type) {
    type.Field("maxVolume", &VolumeAnimation::maxVolume)
        .Field("fadeSeconds", &VolumeAnimation::fadeSeconds)
        .Method("SetMaxVolume", &VolumeAnimation::SetMaxVolume);
}

void VolumeAnimation::Awake() {
    sound_ = RequireComponent<Engine::AudioSource>("a sound (AudioSource)");
}

float VolumeAnimation::Stepped(float volume, double seconds) const {
    const float target = maxVolumeSet_ ? maxVolume : 0.0f;
    // Crossing the full range takes fadeSeconds: with maxVolume 0.5 and 2 s, a frame of 0.1 s
    // moves 0.025. Zero or less makes the step all of maxVolume.
    const float step =
        fadeSeconds > 0 ? static_cast<float>(seconds) * maxVolume / fadeSeconds : maxVolume;
    // The min and max stop the last step exactly on the target, which the comparison in Update
    // relies on to end the fade.
    return volume < target ? std::min(target, volume + step) : std::max(target, volume - step);
}

void VolumeAnimation::Update() {
    if (!sound_) {
        return;
    }
    const float now = sound_->volume;
    const float next = Stepped(now, Clock().unscaledDeltaTime);
    if (next != now) {
        sound_->SetVolume(next);
    }
    const float target = maxVolumeSet_ ? maxVolume : 0.0f;
    if (next != target) {
        WantFrameAt(Clock().realtimeSinceStartup);
    }
}

}  // namespace TarnwickGame
