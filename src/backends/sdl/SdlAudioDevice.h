#pragma once
// Sound on plain SDL audio: the default output device in float stereo, fed by the game's own
// VoiceMixer on SDL's audio thread. Each clip file is decoded once, the first time it is played;
// a file that cannot be played is said once in the log and not tried again.
#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "backends/sdl/VoiceMixer.h"
#include "engine/audio/AudioDevice.h"

namespace Engine {

class Log;

class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int RATE = 44100;
    static constexpr int BUFFER_FRAMES = 1024;

    explicit SdlAudioDevice(Log& log) : log_(log) {}
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // False (logged once) when the machine has no sound output.
    bool Open();
    // Silences the device and lets go of every clip; Play refuses until the next Open.
    void Close();
    bool IsOpen() const { return device_ != 0; }
    // The rate the device runs at, which every clip is decoded to.
    int Rate() const { return rate_; }

    int Play(const std::string& file, bool loop, float volume) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetVolume(int voice, float volume) override;

private:
    // Holds the audio thread off the voices while the game changes them.
    class Lock {
    public:
        explicit Lock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
        ~Lock() { SDL_UnlockAudioDevice(device_); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        SDL_AudioDeviceID device_;
    };

    static void SDLCALL Fill(void* self, Uint8* stream, int length);
    std::shared_ptr<const StereoClip> ClipOf(const std::string& file);

    Log& log_;
    SDL_AudioDeviceID device_ = 0;
    int rate_ = RATE;
    bool toldFull_ = false;
    VoiceMixer mixer_;
    // Null for a file that could not be decoded.
    std::map<std::string, std::shared_ptr<const StereoClip>> clips_;
};

}  // namespace Engine
