#include "backends/sdl/StereoConverter.h"

namespace Engine {

namespace {

// Enough to cover what SDL's resampler keeps back at any rate it converts between.
constexpr int TAIL_FRAMES = 4096;
// What sound files are recorded at; SDL's converter itself does not check, and divides by zero.
constexpr int LOWEST_RATE = 1000;
constexpr int HIGHEST_RATE = 768000;

SDL_AudioStream* NewStream(SDL_AudioFormat format, int channels, int fromRate, int toRate) {
    for (int rate : {fromRate, toRate}) {
        if (rate < LOWEST_RATE || rate > HIGHEST_RATE) {
            SDL_SetError("a sample rate of %d Hz is not played", rate);
            return nullptr;
        }
    }
    if (channels < 1 || channels > 8) {
        SDL_SetError("%d channels are not played", channels);
        return nullptr;
    }
    return SDL_NewAudioStream(format, static_cast<Uint8>(channels), fromRate, AUDIO_F32SYS, 2,
                              toRate);
}

}  // namespace

StereoConverter::StereoConverter(SDL_AudioFormat format, int channels, int fromRate, int toRate)
    : stream_(NewStream(format, channels, fromRate, toRate)),
      format_(format),
      frameBytes_(SDL_AUDIO_BITSIZE(format) / 8 * channels),
      fromRate_(fromRate),
      toRate_(toRate) {}

StereoConverter::~StereoConverter() {
    if (stream_) {
        SDL_FreeAudioStream(stream_);
    }
}

bool StereoConverter::Put(const void* bytes, int length) {
    if (!stream_) {
        return false;
    }
    framesIn_ += static_cast<std::uint64_t>(length / frameBytes_);
    return SDL_AudioStreamPut(stream_, bytes, length) == 0 && Collect();
}

std::shared_ptr<StereoClip> StereoConverter::Finish() {
    if (!stream_) {
        return nullptr;
    }
    // The resampler holds back the last few hundred frames even when flushed; silence after the
    // clip pushes them out, and the clip is then cut back to its own length.
    if (fromRate_ != toRate_) {
        const std::vector<Uint8> silence = Silence(TAIL_FRAMES);
        if (SDL_AudioStreamPut(stream_, silence.data(), static_cast<int>(silence.size())) != 0) {
            return nullptr;
        }
    }
    if (SDL_AudioStreamFlush(stream_) != 0 || !Collect()) {
        return nullptr;
    }
    const auto from = static_cast<std::uint64_t>(fromRate_);
    const std::uint64_t frames =
        (framesIn_ * static_cast<std::uint64_t>(toRate_) + from - 1) / from;
    if (clip_.Frames() > frames) {
        clip_.samples.resize(static_cast<std::size_t>(frames) * 2);
    }
    return std::make_shared<StereoClip>(std::move(clip_));
}

std::vector<Uint8> StereoConverter::Silence(int frames) const {
    std::vector<Uint8> bytes(static_cast<std::size_t>(frames) * frameBytes_, 0);
    if (!SDL_AUDIO_ISSIGNED(format_) && !SDL_AUDIO_ISFLOAT(format_)) {
        // Unsigned samples rest at the middle of their range, not at zero.
        const std::size_t sampleBytes = SDL_AUDIO_BITSIZE(format_) / 8;
        const std::size_t high = SDL_AUDIO_ISBIGENDIAN(format_) ? 0 : sampleBytes - 1;
        for (std::size_t at = 0; at < bytes.size(); at += sampleBytes) {
            bytes[at + high] = 0x80;
        }
    }
    return bytes;
}

bool StereoConverter::Collect() {
    const int available = SDL_AudioStreamAvailable(stream_);
    if (available <= 0) {
        return true;
    }
    const std::size_t at = clip_.samples.size();
    clip_.samples.resize(at + static_cast<std::size_t>(available) / sizeof(float));
    const int got = SDL_AudioStreamGet(stream_, clip_.samples.data() + at, available);
    if (got < 0) {
        return false;
    }
    clip_.samples.resize(at + static_cast<std::size_t>(got) / sizeof(float));
    return true;
}

}  // namespace Engine
