#pragma once
// Sound through SDL_mixer: each clip file decoded once (WAV and Ogg Vorbis), each playing
// source on a mixer channel of its own.
#include <SDL_mixer.h>

#include <map>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace Engine {

class Log;

class SdlAudioDevice : public AudioDevice {
public:
    explicit SdlAudioDevice(Log& log) : log_(log) {}
    ~SdlAudioDevice() override;

    // False (logged once) when the machine has no sound output.
    bool Open();

    int Play(const std::string& file, bool loop, float volume) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetVolume(int voice, float volume) override;

private:
    Log& log_;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<int, Mix_Chunk*> playing_;
};

}  // namespace Engine
