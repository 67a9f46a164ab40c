#include "backends/sdl/SdlAudioDevice.h"

#include <cstring>

#include "backends/sdl/ClipDecoder.h"
#include "engine/Log.h"

namespace Engine {

SdlAudioDevice::~SdlAudioDevice() {
    Close();
}

bool SdlAudioDevice::Open() {
    if (device_ != 0) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.Info(std::string("no sound device (") + SDL_GetError() + "): the game plays silently");
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = BUFFER_FRAMES;
    wanted.callback = &SdlAudioDevice::Fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // Any other format or channel count SDL converts to; only the rate follows the card, and the
    // clips are decoded to it.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        log_.Info(std::string("no sound device (") + SDL_GetError() + "): the game plays silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    rate_ = obtained.freq;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioDevice::Close() {
    if (device_ == 0) {
        return;
    }
    // Closing waits for the audio thread to finish, so no voice still reads a clip freed below.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    mixer_.StopAll();
    clips_.clear();
    toldFull_ = false;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL SdlAudioDevice::Fill(void* self, Uint8* stream, int length) {
    std::memset(stream, 0, static_cast<std::size_t>(length));
    const int frames = length / static_cast<int>(2 * sizeof(float));
    static_cast<SdlAudioDevice*>(self)->mixer_.Mix(reinterpret_cast<float*>(stream), frames);
}

std::shared_ptr<const StereoClip> SdlAudioDevice::ClipOf(const std::string& file) {
    auto found = clips_.find(file);
    if (found == clips_.end()) {
        std::string error;
        auto clip = ClipDecoder(rate_).Decode(file, error);
        if (!clip) {
            log_.Error("the sound " + file + " cannot be played: " + error);
        }
        found = clips_.emplace(file, std::move(clip)).first;
    }
    return found->second;
}

int SdlAudioDevice::Play(const std::string& file, bool loop, float volume) {
    if (device_ == 0) {
        return -1;
    }
    // Decoding happens outside the lock, so that the sounds already playing go on meanwhile.
    auto clip = ClipOf(file);
    if (!clip) {
        return -1;
    }
    int voice = -1;
    {
        const Lock lock(device_);
        voice = mixer_.Play(std::move(clip), loop, volume);
    }
    if (voice < 0 && !toldFull_) {
        toldFull_ = true;
        log_.Warning("more than " + std::to_string(VoiceMixer::MAX_VOICES) +
                     " sounds at once: " + file + " and any more beyond that are left out");
    }
    return voice;
}

void SdlAudioDevice::Stop(int voice) {
    if (device_ != 0) {
        const Lock lock(device_);
        mixer_.Stop(voice);
    }
}

bool SdlAudioDevice::IsPlaying(int voice) const {
    if (device_ == 0) {
        return false;
    }
    const Lock lock(device_);
    return mixer_.IsPlaying(voice);
}

void SdlAudioDevice::SetVolume(int voice, float volume) {
    if (device_ != 0) {
        const Lock lock(device_);
        mixer_.SetVolume(voice, volume);
    }
}

}  // namespace Engine
