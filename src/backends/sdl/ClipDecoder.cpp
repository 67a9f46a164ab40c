/*
 * Turns the bytes of a sound file into a stereo clip at the decoder's rate. Decode() reads the
 * file and passes it to FromBytes(), which picks the WAV or the Ogg path by the first bytes, not
 * by the file's name. Each path first walks the container's own lengths to find damage the library
 * would pass over or believe, then decodes and feeds a StereoConverter in chunks. A failure on the
 * way returns null with a reason, and FromBytes() puts the name in front; the caller's error is
 * written only on failure.
 */
#include "backends/sdl/ClipDecoder.h"

#include <SDL.h>

// The header's own stdio callbacks would be unused statics here.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "backends/sdl/StereoConverter.h"

namespace Engine {

namespace {

// What a conversion hands over to SDL at a time, so that a long clip never needs a length
// beyond an int.
constexpr int CHUNK_FRAMES = 16384;

std::optional<std::string> ReadWhole(const std::string& file, std::string& error) {
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        bytes.append(buffer, got);
    }
    // fread() returns 0 both at the end and on an error; only this tells them apart.
    const bool failed = std::ferror(in) != 0;
    // Kept before fclose(), which may overwrite errno.
    const int readErrno = errno;
    std::fclose(in);
    if (failed) {
        error = std::strerror(readErrno);
        return std::nullopt;
    }
    return bytes;
}

// The caller makes sure that four bytes are there. The bytes 10 00 01 00 (hex) give 0x00010010;
// without the cast a byte from 0x80 up could be negative and spoil the higher bits.
std::uint32_t ReadLe32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// SDL sets aside as much memory as a chunk's header claims before it reads the chunk, so a
// header that promises gigabytes would be believed: every chunk must fit in the file first.
std::optional<std::string> WavChunksFault(std::string_view bytes) {
    // The chunks begin after "RIFF", the length and "WAVE", four bytes each.
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t length = ReadLe32(bytes, at + 4);
        // Compared with what is left instead of adding length to at, a sum that could wrap where
        // sizes are 32 bits wide. The loop's condition keeps the subtraction from going below
        // zero.
        if (length > bytes.size() - at - 8) {
            return "a damaged WAV file (its \"" + std::string(bytes.substr(at, 4)) +
                   "\" chunk claims " + std::to_string(length) + " bytes, the file holds " +
                   std::to_string(bytes.size() - at - 8) + " more)";
        }
        // Chunks are padded to an even length; the pad may be missing after the last one.
        at += 8 + length + (length & 1);
    }
    return std::nullopt;
}

std::shared_ptr<StereoClip> WavClip(std::string_view bytes, int rate, std::string& error) {
    if (auto fault = WavChunksFault(bytes)) {
        error = *fault;
        return nullptr;
    }
    // A data chunk that promises more than the file holds is a damaged file, not a shorter clip.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    SDL_AudioSpec held;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    // The size fits an int because FromBytes() refuses anything larger.
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 has SDL close the stream itself, whether or not the load succeeds.
    if (!in || !SDL_LoadWAV_RW(in, 1, &held, &samples, &length)) {
        error = std::string("a damaged or unsupported WAV file (") + SDL_GetError() + ")";
        return nullptr;
    }
    std::shared_ptr<StereoClip> clip;
    StereoConverter converter(held.format, held.channels, held.freq, rate);
    // One sample for each channel: 16-bit stereo takes 16 / 8 * 2 = 4 bytes, so a full chunk is
    // 65536 bytes. Stepping by whole frames keeps the channels from being split between two Put()
    // calls.
    const Uint32 frameBytes = SDL_AUDIO_BITSIZE(held.format) / 8 * held.channels;
    bool ok = converter.Ok();
    for (Uint32 at = 0; ok && at < length; at += CHUNK_FRAMES * frameBytes) {
        const Uint32 part = std::min<Uint32>(length - at, CHUNK_FRAMES * frameBytes);
        ok = converter.Put(samples + at, static_cast<int>(part));
    }
    if (ok) {
        clip = converter.Finish();
    }
    // SDL allocated the samples, so SDL frees them, after a failed conversion too.
    SDL_FreeWAV(samples);
    if (!clip) {
        error =
            std::string("a WAV file whose samples cannot be converted (") + SDL_GetError() + ")";
    }
    return clip;
}

// Vorbisfile reads the bytes already in memory through these.
struct MemorySource {
    // Only a view: the bytes must outlive the OggVorbis_File that reads through this source.
    std::string_view bytes;
    // Never beyond the size of bytes, as Read() and Seek() both see to; the subtraction in Read()
    // depends on it.
    std::size_t at = 0;

    static std::size_t Read(void* to, std::size_t size, std::size_t count, void* self) {
        auto& source = *static_cast<MemorySource*>(self);
        const std::size_t wanted = size * count;
        const std::size_t got = std::min(wanted, source.bytes.size() - source.at);
        std::memcpy(to, source.bytes.data() + source.at, got);
        source.at += got;
        // Counted in whole items, as fread() does; 0 tells vorbisfile that the data has ended.
        return size == 0 ? 0 : got / size;
    }

    static int Seek(void* self, ogg_int64_t offset, int whence) {
        auto& source = *static_cast<MemorySource*>(self);
        ogg_int64_t base = 0;
        if (whence == SEEK_CUR) {
            base = static_cast<ogg_int64_t>(source.at);
        } else if (whence == SEEK_END) {
            base = static_cast<ogg_int64_t>(source.bytes.size());
        }
        const ogg_int64_t to = base + offset;
        // A refused seek leaves the position as it was. The very end is allowed, since vorbisfile
        // seeks there to learn the length.
        if (to < 0 || to > static_cast<ogg_int64_t>(source.bytes.size())) {
            return -1;
        }
        source.at = static_cast<std::size_t>(to);
        return 0;
    }

    static long Tell(void* self) { return static_cast<long>(static_cast<MemorySource*>(self)->at); }
};

// Vorbisfile plays a file cut off after some page without a word, as if the clip were shorter;
// the pages themselves say whether the stream reached its end.
std::optional<std::string> OggPagesFault(std::string_view bytes) {
    std::size_t at = 0;
    bool ended = false;
    while (at < bytes.size()) {
        // A page must start exactly where the one before it ended.
        if (bytes.substr(at, 4) != "OggS") {
            // Bytes appended after a whole stream (a tag, say) do not stop it from playing.
            return ended ? std::nullopt : std::optional<std::string>("a damaged Ogg file");
        }
        if (at + 27 > bytes.size()) {
            return "an Ogg file that is cut short";
        }
        // Byte 26 of the page header says how many entries the table after it has; the table must
        // be complete before it is summed.
        const auto segments = static_cast<unsigned char>(bytes[at + 26]);
        if (at + 27 + segments > bytes.size()) {
            return "an Ogg file that is cut short";
        }
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i) {
            // The entries add up to the length of the page's body: 255, 255 and 10 make 520 bytes,
            // so the next page starts 27 + 3 + 520 = 550 bytes on.
            body += static_cast<unsigned char>(bytes[at + 27 + i]);
        }
        // The flag for the last page of a stream. It is set anew by each page, so a second stream
        // chained to the first must reach its own end as well.
        ended = (static_cast<unsigned char>(bytes[at + 5]) & 0x04) != 0;
        at += 27 + segments + body;
    }
    // at lies past the end when the last page's body is incomplete.
    if (at > bytes.size() || !ended) {
        return "an Ogg file that is cut short";
    }
    return std::nullopt;
}

// Takes the codes of both opening and reading.
std::string VorbisFault(int code) {
    switch (code) {
        case OV_ENOTVORBIS:
            return "an Ogg file that holds no Vorbis sound";
        case OV_EBADHEADER:
        case OV_EVERSION:
            return "an Ogg Vorbis file with damaged headers";
        case OV_HOLE:
            return "an Ogg Vorbis file with a gap in its data";
        default:
            return "a damaged Ogg Vorbis file (vorbisfile error " + std::to_string(code) + ")";
    }
}

std::shared_ptr<StereoClip> DecodeVorbis(OggVorbis_File& vorbis, int rate, std::string& error) {
    const vorbis_info* info = ov_info(&vorbis, -1);
    const int channels = info->channels;
    const long fromRate = info->rate;
    if (channels < 1 || channels > 2) {
        error = "an Ogg Vorbis file with " + std::to_string(channels) +
                " channels (only mono and stereo clips are played)";
        return nullptr;
    }
    // The converter is set up once for the format of the first stream; the loop below refuses data
    // of another format.
    StereoConverter converter(AUDIO_F32SYS, channels, static_cast<int>(fromRate), rate);
    if (!converter.Ok()) {
        error = std::string("an Ogg Vorbis file that cannot be converted (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Room for the largest read, as ov_read_float() is asked for no more than CHUNK_FRAMES frames.
    std::vector<float> interleaved(static_cast<std::size_t>(CHUNK_FRAMES) * channels);
    for (;;) {
        float** planes = nullptr;
        int link = 0;
        const long frames = ov_read_float(&vorbis, &planes, CHUNK_FRAMES, &link);
        if (frames == 0) {
            break;
        }
        // Any negative code ends the decoding, a gap included, although vorbisfile could read on
        // after one; a clip with a piece missing is not played.
        if (frames < 0) {
            error = VorbisFault(static_cast<int>(frames));
            return nullptr;
        }
        // An Ogg file may chain several streams, each with its own rate and channels; link says
        // which one these frames came from.
        const vorbis_info* now = ov_info(&vorbis, link);
        if (now->channels != channels || now->rate != fromRate) {
            error = "an Ogg Vorbis file that changes its rate or channels midway";
            return nullptr;
        }
        for (long frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < channels; ++channel) {
                // Vorbisfile gives one array per channel, the converter wants them interleaved: in
                // stereo, frame 3 goes to places 6 and 7.
                interleaved[static_cast<std::size_t>(frame) * channels + channel] =
                    planes[channel][frame];
            }
        }
        if (!converter.Put(interleaved.data(),
                           static_cast<int>(frames * channels * sizeof(float)))) {
            error =
                std::string("an Ogg Vorbis file that cannot be converted (") + SDL_GetError() + ")";
            return nullptr;
        }
    }
    auto clip = converter.Finish();
    if (!clip) {
        error = std::string("an Ogg Vorbis file that cannot be converted (") + SDL_GetError() + ")";
    }
    return clip;
}

std::shared_ptr<StereoClip> OggClip(std::string_view bytes, int rate, std::string& error) {
    if (auto fault = OggPagesFault(bytes)) {
        error = *fault;
        return nullptr;
    }
    MemorySource source{bytes};
    // No close callback, because the source owns nothing that needs closing.
    const ov_callbacks callbacks{&MemorySource::Read, &MemorySource::Seek, nullptr,
                                 &MemorySource::Tell};
    OggVorbis_File vorbis;
    const int opened = ov_open_callbacks(&source, &vorbis, nullptr, 0, callbacks);
    // Vorbisfile clears up after a failed open itself, so ov_clear() is due only after a good one.
    if (opened != 0) {
        error = VorbisFault(opened);
        return nullptr;
    }
    // Decoding is a function of its own so that each of its early returns still comes past
    // ov_clear().
    auto clip = DecodeVorbis(vorbis, rate, error);
    ov_clear(&vorbis);
    return clip;
}

}  // namespace

std::shared_ptr<const StereoClip> ClipDecoder::Decode(const std::string& file,
                                                      std::string& error) const {
    std::string reason;
    auto bytes = ReadWhole(file, reason);
    if (!bytes) {
        error = "cannot read " + file + ": " + reason;
        return nullptr;
    }
    return FromBytes(*bytes, file, error);
}

std::shared_ptr<const StereoClip> ClipDecoder::FromBytes(std::string_view bytes,
                                                         const std::string& name,
                                                         std::string& error) const {
    std::string reason;
    std::shared_ptr<StereoClip> clip;
    // Both the WAV stream's size and the positions in the Ogg source are handed on as signed
    // numbers, so the limit is checked before either path.
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        reason = "a sound file too large to play";
    } else if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE") {
        clip = WavClip(bytes, rate_, reason);
    } else if (bytes.size() >= 4 && bytes.substr(0, 4) == "OggS") {
        clip = OggClip(bytes, rate_, reason);
    } else if (bytes.empty()) {
        reason = "an empty file";
    } else {
        reason = "neither a WAV nor an Ogg Vorbis file";
    }
    // A file can be well formed and still hold no sound; callers thus never get a clip of zero
    // frames.
    if (clip && clip->Frames() == 0) {
        clip.reset();
        reason = "a sound file without any samples";
    }
    if (!clip) {
        error = name + ": " + reason;
    }
    return clip;
}

}  // namespace Engine
