#include "engine/audio/AudioSource.h"

namespace Engine {

void AudioSource::Reflect(TypeInfo<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("volume", &AudioSource::volume)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::Awake() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::Play() {
    if (!clip.IsSet()) {
        return;
    }
    playing_ = true;
    ++playCount_;
}

void AudioSource::Stop() {
    playing_ = false;
}

}  // namespace Engine
