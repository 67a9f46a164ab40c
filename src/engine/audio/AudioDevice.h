#pragma once
// What a back end that can make sound offers the engine: voices that play a clip file once or
// looping at a volume. Volumes are 0..1 and already include the master volume.
#include <string>

namespace Engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // A voice id, or -1 when the clip cannot be played (the device says why in the log).
    virtual int Play(const std::string& file, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void SetVolume(int voice, float volume) = 0;
};

}  // namespace Engine
