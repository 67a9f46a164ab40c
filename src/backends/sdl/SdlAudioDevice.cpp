#include "backends/sdl/SdlAudioDevice.h"

#include <cstring>
#include <vector>

#include "backends/sdl/ClipDecoder.h"
#include "engine/Log.h"

namespace Engine {

SdlAudioDevice::~SdlAudioDevice() {
    if (opener_ && opener_->joinable()) {
        Settle();
    }
    Close();
}

SDL_AudioDeviceID SdlAudioDevice::OpenDevice(Feed& feed, int& rate, std::string& error) {
    SDL_AudioSpec wanted{};
    wanted.freq = RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = BUFFER_FRAMES;
    wanted.callback = &SdlAudioDevice::Fill;
    wanted.userdata = &feed;
    SDL_AudioSpec obtained{};
    // Any other format or channel count SDL converts to; only the rate follows the card, and the
    // clips are decoded to it.
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        error = SDL_GetError();
        return 0;
    }
    rate = obtained.freq;
    SDL_PauseAudioDevice(device, 0);
    return device;
}

bool SdlAudioDevice::Open() {
    if (opener_) {
        return Settle();
    }
    if (device_ != 0) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.Info(std::string("no sound device (") + SDL_GetError() + "): the game plays silently");
        return false;
    }
    std::string error;
    device_ = OpenDevice(*feed_, rate_, error);
    if (device_ == 0) {
        log_.Info("no sound device (" + error + "): the game plays silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    subsystemUp_ = true;
    return true;
}

void SdlAudioDevice::OpenInBackground() {
    if (opener_ || device_ != 0) {
        return;
    }
    opening_ = std::make_shared<Opening>();
    opener_ = std::make_unique<std::thread>([opening = opening_, feed = feed_.get()] {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            opening->error = SDL_GetError();
        } else {
            opening->device = OpenDevice(*feed, opening->rate, opening->error);
            if (opening->device == 0) {
                // Quitting waits for SDL's device watcher to wake: here, not on the main thread.
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        }
        opening->ended = true;
        // SDL keeps per-thread data (its error text) for a thread it did not make; it is freed
        // here, as the thread ends.
        SDL_TLSCleanup();
    });
}

bool SdlAudioDevice::Settle() {
    if (!opener_) {
        return device_ != 0;
    }
    opener_->join();
    opener_.reset();
    device_ = opening_->device;
    rate_ = opening_->rate;
    subsystemUp_ = device_ != 0;
    if (device_ == 0) {
        log_.Info("no sound device (" + opening_->error + "): the game plays silently");
    }
    opening_.reset();
    return device_ != 0;
}

void SdlAudioDevice::Close() {
    if (opener_) {
        Settle();
    }
    if (device_ == 0) {
        return;
    }
    // Closing waits for the audio thread to finish, so no voice still reads a clip freed below.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    mixer_.StopAll();
    clips_.clear();
    toldFull_ = false;
    if (subsystemUp_) {
        subsystemUp_ = false;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::LetGo() {
    if (opener_) {
        // An open still under way ends with the process; its thread keeps what it needs.
        opener_->detach();
        opener_.reset();
        opening_.reset();
        // The feed may yet be handed to SDL by that thread.
        KeepForTheProcess(std::move(feed_));
        return;
    }
    if (device_ == 0) {
        return;
    }
    {
        // Once the lock is held no mix is under way; after it the audio thread writes silence.
        const Lock lock(device_);
        feed_->silent = true;
        mixer_.StopAll();
    }
    KeepForTheProcess(std::move(feed_));
    device_ = 0;
    subsystemUp_ = false;
    clips_.clear();
}

void SdlAudioDevice::KeepForTheProcess(std::unique_ptr<Feed> feed) {
    // Reachable until the process ends, never freed: SDL's audio thread may still read it.
    static auto* const kept = new std::vector<std::unique_ptr<Feed>>;
    kept->push_back(std::move(feed));
}

void SDLCALL SdlAudioDevice::Fill(void* feed, Uint8* stream, int length) {
    std::memset(stream, 0, static_cast<std::size_t>(length));
    auto& fed = *static_cast<Feed*>(feed);
    if (!fed.silent) {
        const int frames = length / static_cast<int>(2 * sizeof(float));
        fed.mixer.Mix(reinterpret_cast<float*>(stream), frames);
    }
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
    if (opener_) {
        Settle();
    }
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
