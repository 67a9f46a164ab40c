#pragma once
// Small WAV files made in memory for the sound tests: the header fields that matter, silence for
// samples.
#include <cstdint>
#include <fstream>
#include <string>

namespace AudioTest {

struct WavFormat {
    int rate = 8000;
    int channels = 1;
    int bits = 16;
    int format = 1;  // 1 PCM, 3 float, others compressed
    int frames = 800;
    int extraChunk = -1;  // size of a "LIST" chunk before the samples, none when negative
    bool formatAfterData = false;
    int cutSamplesTo = -1;  // bytes of samples actually present, all when negative
};

inline void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

inline std::string Wav(const WavFormat& wav) {
    const int blockAlign = wav.channels * wav.bits / 8;
    const std::uint32_t dataSize = static_cast<std::uint32_t>(wav.frames * blockAlign);
    std::string fmt = "fmt ";
    PutLe(fmt, 16, 4);
    PutLe(fmt, static_cast<std::uint32_t>(wav.format), 2);
    PutLe(fmt, static_cast<std::uint32_t>(wav.channels), 2);
    PutLe(fmt, static_cast<std::uint32_t>(wav.rate), 4);
    PutLe(fmt, static_cast<std::uint32_t>(wav.rate * blockAlign), 4);
    PutLe(fmt, static_cast<std::uint32_t>(blockAlign), 2);
    PutLe(fmt, static_cast<std::uint32_t>(wav.bits), 2);
    std::string extra;
    if (wav.extraChunk >= 0) {
        extra = "LIST";
        PutLe(extra, static_cast<std::uint32_t>(wav.extraChunk), 4);
        extra.append(static_cast<std::size_t>(wav.extraChunk + (wav.extraChunk & 1)), 'x');
    }
    std::string data = "data";
    PutLe(data, dataSize, 4);
    data.append(wav.cutSamplesTo >= 0 ? static_cast<std::size_t>(wav.cutSamplesTo) : dataSize,
                '\0');
    const std::string body = wav.formatAfterData ? extra + data + fmt : fmt + extra + data;
    std::string out = "RIFF";
    PutLe(out, static_cast<std::uint32_t>(4 + body.size()), 4);
    return out + "WAVE" + body;
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace AudioTest
