#pragma once
// Turns samples of any format SDL knows, at any rate and channel count, into the mixer's float
// stereo at the device's rate. Samples go in piece by piece; Finish gives the whole clip, exactly
// as long as the samples put in last at the new rate.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "backends/sdl/VoiceMixer.h"

namespace Engine {

class StereoConverter {
public:
    StereoConverter(SDL_AudioFormat format, int channels, int fromRate, int toRate);
    ~StereoConverter();
    StereoConverter(const StereoConverter&) = delete;
    StereoConverter& operator=(const StereoConverter&) = delete;

    // False when SDL cannot convert from this format (SDL_GetError says why).
    bool Ok() const { return stream_ != nullptr; }
    // Whole frames only; false when SDL fails.
    bool Put(const void* bytes, int length);
    // The clip, or null when SDL fails. Ends the converter.
    std::shared_ptr<StereoClip> Finish();

private:
    std::vector<Uint8> Silence(int frames) const;
    bool Collect();

    SDL_AudioStream* stream_;
    SDL_AudioFormat format_;
    int frameBytes_;
    int fromRate_;
    int toRate_;
    std::uint64_t framesIn_ = 0;
    StereoClip clip_;
};

}  // namespace Engine
