#pragma once
// The game's sound output: the master volume and mute over every source, the clips by content
// path (read once), and the device of the back end. Without a device the game plays silently:
// sources still start and end on time, and the log says once that there is no sound.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

class AudioDevice;
class AudioSource;
class Context;

class AudioMixer {
public:
    explicit AudioMixer(Context& context) : context_(context) {}

    // The mixer of a context, made on first use.
    static AudioMixer& Of(Context& context);

    void SetDevice(AudioDevice* device) { device_ = device; }
    AudioDevice* Device();
    void SetContentDir(std::string dir) { contentDir_ = std::move(dir); }

    float MasterVolume() const { return masterVolume_; }
    void SetMasterVolume(float volume);
    bool Muted() const { return muted_; }
    void SetMuted(bool muted);
    float Effective(float volume) const { return muted_ ? 0.0f : volume * masterVolume_; }

    // A clip by its path under the content folder; null (logged once per path) when unreadable.
    const AudioClip* Clip(const std::string& path);
    std::string FileOf(const std::string& path) const;

    // The sources with a voice on the device: told when the master volume or mute changes, so
    // that a source needs no frame step to follow them.
    void VoiceStarted(AudioSource& source);
    void VoiceEnded(AudioSource& source);

private:
    void ApplyToVoices();

    Context& context_;
    AudioDevice* device_ = nullptr;
    bool toldSilent_ = false;
    std::string contentDir_ = ".";
    float masterVolume_ = 1;
    bool muted_ = false;
    std::map<std::string, std::optional<AudioClip>> clips_;
    std::vector<AudioSource*> voiced_;
};

}  // namespace Engine
