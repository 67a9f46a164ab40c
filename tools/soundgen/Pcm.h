#pragma once
// Rendered sound: interleaved float samples at the generator's rate.
#include <cstddef>
#include <vector>

namespace SoundGen {

struct Pcm {
    int channels = 1;
    int rate = 44100;
    std::vector<float> samples;

    std::size_t Frames() const { return channels ? samples.size() / channels : 0; }
    double Seconds() const { return static_cast<double>(Frames()) / rate; }
};

}  // namespace SoundGen
