/*
 * Finds how long a sound file lasts from its header and page fields, without decoding a sample.
 * Open answers from a process-wide table when the file's size and write time still match, and
 * otherwise reads the whole file and hands it to FromBytes. FromBytes picks a parser by the
 * leading bytes, and the parser returns the seconds or a reason in error. The table's mutex is not
 * held during the read, so threads do not wait for each other's files.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace Engine {

namespace {

// Built byte by byte, so the host's byte order and the alignment of the data do not matter. The
// caller must have checked that at + 4 is within b.
std::uint32_t Le32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t Le16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

// Walks the chunks from byte 12, after RIFF, the size and WAVE. The length is the data bytes
// divided by the byte rate: 352800 bytes at 176400 per second give 2 seconds. The rate must be
// known before the samples are reached.
std::optional<double> WavSeconds(std::string_view b, std::string& error) {
    std::uint32_t byteRate = 0;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string_view id = b.substr(at, 4);
        const std::uint32_t size = Le32(b, at + 4);
        if (id == "fmt " && at + 8 + 16 <= b.size()) {
            if (Le16(b, at + 8) != 1 && Le16(b, at + 8) != 3 && Le16(b, at + 8) != 0xFFFE) {
                error = "a WAV file that is not PCM";
                return std::nullopt;
            }
            byteRate = Le32(b, at + 8 + 8);
        } else if (id == "data") {
            if (byteRate == 0) {
                error = "a WAV file without its format chunk before the samples";
                return std::nullopt;
            }
            // The size in the chunk can exceed what a truncated file holds, so no more than the
            // bytes present are counted.
            const std::size_t available = b.size() - (at + 8);
            return static_cast<double>(std::min<std::size_t>(size, available)) / byteRate;
        }
        // Chunks start on even offsets, so an odd size is followed by a pad byte: a size of 5
        // moves on by 14.
        at += 8 + size + (size & 1);
    }
    error = "a WAV file without samples";
    return std::nullopt;
}

std::optional<double> OggSeconds(std::string_view b, std::string& error) {
    // The identification header of the first page gives the rate; the granule position of the
    // last page gives the number of samples.
    const std::size_t vorbis = b.find("\x01vorbis");
    if (vorbis == std::string_view::npos || vorbis + 16 > b.size()) {
        error = "an Ogg file that is not Vorbis";
        return std::nullopt;
    }
    const std::uint32_t rate = Le32(b, vorbis + 12);
    const std::size_t last = b.rfind("OggS");
    // The granule position takes 8 bytes from offset 6 of the page, hence the 14; a rate of 0 is
    // refused before it becomes a divisor.
    if (rate == 0 || last == std::string_view::npos || last + 14 > b.size()) {
        error = "a damaged Ogg Vorbis file";
        return std::nullopt;
    }
    const std::uint64_t granule = Le32(b, last + 6) | static_cast<std::uint64_t>(Le32(b, last + 10))
                                                          << 32;
    return static_cast<double>(granule) / rate;
}

}  // namespace

std::optional<AudioClip> AudioClip::FromBytes(std::string_view bytes, std::string& error) {
    AudioClip clip;
    std::optional<double> seconds;
    if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE") {
        clip.format_ = AudioFormat::Wav;
        seconds = WavSeconds(bytes, error);
    } else if (bytes.size() >= 4 && bytes.substr(0, 4) == "OggS") {
        clip.format_ = AudioFormat::Ogg;
        seconds = OggSeconds(bytes, error);
    } else {
        error = "neither a WAV nor an Ogg Vorbis file";
    }
    if (!seconds) {
        return std::nullopt;
    }
    clip.seconds_ = *seconds;
    return clip;
}

std::optional<AudioClip> AudioClip::Open(const std::string& file, std::string& error) {
    // Every new game has a mixer of its own and opens its clips again; the length of a file not
    // changed since it was read is kept for the whole process.
    struct Known {
        std::uintmax_t size;
        std::filesystem::file_time_type written;
        AudioClip clip;
    };
    static std::mutex knownLock;
    static std::map<std::string, Known, std::less<>> known;
    std::error_code sizeError, timeError;
    const std::uintmax_t size = std::filesystem::file_size(file, sizeError);
    const auto written = std::filesystem::last_write_time(file, timeError);
    const bool dated = !sizeError && !timeError;
    // If either query failed, size and written mean nothing, so the table is neither consulted nor
    // filled.
    if (dated) {
        const std::lock_guard lock(knownLock);
        const auto found = known.find(file);
        if (found != known.end() && found->second.size == size &&
            found->second.written == written) {
            return found->second.clip;
        }
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file;
        return std::nullopt;
    }
    std::string bytes;
    if (dated) {
        bytes.resize(static_cast<std::size_t>(size));
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    } else {
        std::ostringstream all;
        all << in.rdbuf();
        bytes = std::move(all).str();
    }
    auto clip = FromBytes(bytes, error);
    if (!clip) {
        error = file + ": " + error;
        return std::nullopt;
    }
    clip->file_ = file;
    // A file that came out shorter than its measured size is not stored. An older entry for the
    // path, or one another thread stored meanwhile, is replaced.
    if (dated && bytes.size() == size) {
        const std::lock_guard lock(knownLock);
        known.insert_or_assign(file, Known{size, written, *clip});
    }
    return clip;
}

}  // namespace Engine
