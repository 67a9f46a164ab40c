#pragma once
// Sound on plain SDL audio: the default output device in float stereo, fed by the game's own
// VoiceMixer on SDL's audio thread. Each clip file is decoded once, the first time it is played;
// a file that cannot be played is said once in the log and not tried again. The window opens the
// device on a thread of its own, so that neither a slow sound server nor a machine without sound
// holds up the first picture, and lets it go at the end without waiting for SDL's threads.
#include <SDL.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>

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
    // Opens on a thread of its own; the first call that needs the device waits for it. A failed
    // open ends SDL's audio on that thread, so that waiting for SDL's threads happens there.
    void OpenInBackground();
    // True once a background open has ended (it is then taken in and logged on the next call).
    bool OpeningEnded() const { return !opener_ || opening_->ended; }
    // Waits for a background open under way and takes its result; true when the device is open.
    bool Settle();
    // Silences the device and lets go of every clip; Play refuses until the next Open.
    void Close();
    // For the end of the process: silences the device at once and leaves SDL's audio thread to end
    // with the process instead of waiting for it.
    void LetGo();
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

    // What the audio thread reads. Let go at the end of the process, it outlives the device.
    struct Feed {
        VoiceMixer mixer;
        std::atomic<bool> silent{false};
    };
    // The result of a background open, shared with its thread.
    struct Opening {
        std::atomic<bool> ended{false};
        SDL_AudioDeviceID device = 0;
        int rate = RATE;
        std::string error;
    };

    static void SDLCALL Fill(void* feed, Uint8* stream, int length);
    static void KeepForTheProcess(std::unique_ptr<Feed> feed);
    // The device as SDL opens it; 0 and the reason when there is none.
    static SDL_AudioDeviceID OpenDevice(Feed& feed, int& rate, std::string& error);
    std::shared_ptr<const StereoClip> ClipOf(const std::string& file);

    Log& log_;
    SDL_AudioDeviceID device_ = 0;
    int rate_ = RATE;
    bool toldFull_ = false;
    bool subsystemUp_ = false;  // SDL's audio is ours to quit on Close
    std::unique_ptr<Feed> feed_ = std::make_unique<Feed>();
    VoiceMixer& mixer_ = feed_->mixer;
    std::shared_ptr<Opening> opening_;
    std::unique_ptr<std::thread> opener_;
    // Null for a file that could not be decoded.
    std::map<std::string, std::shared_ptr<const StereoClip>> clips_;
};

}  // namespace Engine
