#pragma once
// A sound that a scene object plays: a clip, looping or once, at a volume (times the master
// volume, silent while muted).
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {

class AudioMixer;

class AudioSource : public Component {
public:
    SoundRef clip;
    bool loop = false;
    float volume = 1;
    bool playOnAwake = false;
    // Each time the object is shown: the sting of a screen, the chime of a notice.
    bool playOnEnable = false;

    static void Reflect(TypeInfo<AudioSource>& type);

    void Play();
    void Stop();
    bool IsPlaying() const;
    // Heard at once on a voice playing; the field is for building.
    void SetVolume(float value);
    // Puts the volume times the master volume on the voice, when it changed (the mixer calls it).
    void ApplyVolume();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioMixer* mixer_ = nullptr;
    int voice_ = -1;
    bool playing_ = false;
    double endsAt_ = 0;  // real time; used when there is no device
    float appliedVolume_ = -1;
};

}  // namespace Engine
