/*
 * Stands between the sources and the device: it resolves clip paths, hands out the device and
 * passes volume changes on to sources that hold a voice. Sources join through VoiceStarted and
 * leave through VoiceEnded; a change of master volume or mute calls their ApplyVolume. The list
 * holds bare pointers, so a source has to leave it before it is destroyed.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <filesystem>

#include "engine/Context.h"
#include "engine/audio/AudioSource.h"

namespace Engine {

AudioMixer& AudioMixer::Of(Context& context) {
    if (auto* mixer = context.Service<AudioMixer>()) {
        return *mixer;
    }
    return context.Provide(std::make_unique<AudioMixer>(context));
}

AudioDevice* AudioMixer::Device() {
    if (!device_ && !toldSilent_) {
        toldSilent_ = true;
        context_.Logger().Info("no sound device: the game plays silently");
    }
    return device_;
}

void AudioMixer::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyToVoices();
}

void AudioMixer::SetMuted(bool muted) {
    muted_ = muted;
    ApplyToVoices();
}

void AudioMixer::VoiceStarted(AudioSource& source) {
    // A source is listed once, however often it reports a voice, so one change reaches it once.
    if (std::find(voiced_.begin(), voiced_.end(), &source) == voiced_.end()) {
        voiced_.push_back(&source);
    }
}

void AudioMixer::VoiceEnded(AudioSource& source) {
    std::erase(voiced_, &source);
}

void AudioMixer::ApplyToVoices() {
    // Walked on a copy, so that a source may end its voice meanwhile.
    const std::vector<AudioSource*> voiced = voiced_;
    for (AudioSource* source : voiced) {
        source->ApplyVolume();
    }
}

std::string AudioMixer::FileOf(const std::string& path) const {
    return contentDir_ + "/" + path;
}

const AudioClip* AudioMixer::Clip(const std::string& path) {
    auto found = clips_.find(path);
    if (found == clips_.end()) {
        std::string error;
        auto clip = AudioClip::Open(FileOf(path), error);
        // A clip the content does not hold is silence, said once; a damaged one is a fault.
        if (!clip && !std::filesystem::exists(FileOf(path))) {
            context_.Logger().Warning("sound clip " + path + " cannot be played: " + error);
        } else if (!clip) {
            context_.Logger().Error("sound clip " + path + " cannot be played: " + error);
        }
        // A failure is stored too, as an empty optional, so neither the file nor the log is
        // touched again for this path. The returned pointer stays good while clips are added,
        // because a map does not move its elements.
        found = clips_.emplace(path, std::move(clip)).first;
    }
    return found->second ? &*found->second : nullptr;
}

}  // namespace Engine
