/*
 * Plays one clip at a time through the mixer and keeps time by the real-time clock when there is
 * no voice to ask. Play records the end time and, given a device, takes a voice; IsPlaying asks
 * that voice first and falls back to the clock. Disabling and destroying go through Stop, which
 * also takes the source off the mixer's list, so no pointer to a destroyed source stays there.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/Time.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"

namespace Engine {

void AudioSource::Reflect(TypeInfo<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip);
    type.Field("loop", &AudioSource::loop);
    type.Field("volume", &AudioSource::volume);
    type.Field("playOnAwake", &AudioSource::playOnAwake);
    type.Field("playOnEnable", &AudioSource::playOnEnable);
    type.Method("Play", &AudioSource::Play);
    type.Method("Stop", &AudioSource::Stop);
}

void AudioSource::Awake() {
    mixer_ = &AudioMixer::Of(Ctx());
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::Play() {
    // Play is public and reflected, so it may run before Awake has fetched the mixer.
    if (!mixer_) {
        mixer_ = &AudioMixer::Of(Ctx());
    }
    Stop();
    if (!clip.IsSet()) {
        LogMissing("clip");
        return;
    }
    const AudioClip* loaded = mixer_->Clip(clip.path);
    if (!loaded) {
        return;
    }
    playing_ = true;
    endsAt_ = Clock().realtimeSinceStartup + loaded->Seconds();
    appliedVolume_ = mixer_->Effective(volume);
    if (AudioDevice* device = mixer_->Device()) {
        voice_ = device->Play(mixer_->FileOf(clip.path), loop, appliedVolume_);
        if (voice_ >= 0) {
            mixer_->VoiceStarted(*this);
        }
    }
}

void AudioSource::Stop() {
    if (voice_ >= 0 && mixer_ && mixer_->Device()) {
        mixer_->Device()->Stop(voice_);
    }
    // Kept apart from the device call, so that the source leaves the list even when the device has
    // gone.
    if (voice_ >= 0 && mixer_) {
        mixer_->VoiceEnded(*this);
    }
    voice_ = -1;
    playing_ = false;
}

bool AudioSource::IsPlaying() const {
    if (!playing_) {
        return false;
    }
    if (voice_ >= 0 && mixer_ && mixer_->Device()) {
        return mixer_->Device()->IsPlaying(voice_);
    }
    // Reached without a voice, also when the device refused the clip with -1. Started at 10 s, a
    // clip of 2.5 s counts as playing until 12.5 s, a looping one until Stop.
    return loop || Clock().realtimeSinceStartup < endsAt_;
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    if (voice_ < 0 || !mixer_ || !mixer_->Device()) {
        return;
    }
    const float wanted = mixer_->Effective(volume);
    if (wanted != appliedVolume_) {
        appliedVolume_ = wanted;
        mixer_->Device()->SetVolume(voice_, wanted);
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace Engine
