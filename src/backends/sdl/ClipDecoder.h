#pragma once
// Turns a sound file into a clip the mixer can play: the whole of it decoded at once into
// interleaved float stereo at the sound card's rate. WAV (PCM 8, 16, 24 or 32 bits, or float,
// any rate and channel count that SDL converts) and Ogg Vorbis (mono or stereo), told apart by
// their first bytes. A file that cannot be played gives no clip and an error that names the file.
#include <memory>
#include <string>
#include <string_view>

#include "backends/sdl/VoiceMixer.h"

namespace Engine {

class ClipDecoder {
public:
    explicit ClipDecoder(int rate) : rate_(rate) {}

    int Rate() const { return rate_; }

    // The clip, or null with the reason in error.
    std::shared_ptr<const StereoClip> Decode(const std::string& file, std::string& error) const;
    // From bytes already read; name stands for the file in errors.
    std::shared_ptr<const StereoClip> FromBytes(std::string_view bytes, const std::string& name,
                                                std::string& error) const;

private:
    int rate_;
};

}  // namespace Engine
