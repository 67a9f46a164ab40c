/*
 * Reads Ogg Vorbis from memory through libvorbisfile, either as interleaved samples or just for
 * the vendor text. Both functions hand the library a cursor over the caller's bytes, and ReadFrom
 * advances it each time the library asks for more.
 */
#include "OggReader.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace SoundGen {

namespace {

struct Cursor {
    std::string_view bytes;
    std::size_t at = 0;
};

// Keeps the contract of fread: it copies what is left at most and returns whole items, so 0 means
// the end.
size_t ReadFrom(void* into, size_t size, size_t count, void* source) {
    auto* cursor = static_cast<Cursor*>(source);
    const std::size_t wanted = size * count;
    const std::size_t given = std::min(wanted, cursor->bytes.size() - cursor->at);
    std::memcpy(into, cursor->bytes.data() + cursor->at, given);
    cursor->at += given;
    return size ? given / size : 0;
}

}  // namespace

std::optional<Pcm> OggReader::Decode(std::string_view bytes, std::string& error) {
    Cursor cursor{bytes};
    OggVorbis_File file;
    // Without a seek callback the library treats the source as a plain stream read front to back;
    // without a close callback it leaves the source alone.
    const ov_callbacks callbacks{ReadFrom, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&cursor, &file, nullptr, 0, callbacks) != 0) {
        error = "not an Ogg Vorbis stream";
        return std::nullopt;
    }
    const vorbis_info* info = ov_info(&file, -1);
    Pcm pcm;
    pcm.channels = info->channels;
    pcm.rate = static_cast<int>(info->rate);
    for (;;) {
        float** channels = nullptr;
        int section = 0;
        // May give fewer frames than asked for, so only 0 ends the loop. The channel arrays belong
        // to the library and are copied out before the next read.
        const long frames = ov_read_float(&file, &channels, 4096, &section);
        if (frames < 0) {
            error = "damaged Ogg Vorbis data";
            ov_clear(&file);
            return std::nullopt;
        }
        if (frames == 0) {
            break;
        }
        for (long i = 0; i < frames; ++i) {
            for (int c = 0; c < pcm.channels; ++c) {
                pcm.samples.push_back(channels[c][i]);
            }
        }
    }
    ov_clear(&file);
    return pcm;
}

std::string OggReader::Vendor(std::string_view bytes) {
    Cursor cursor{bytes};
    OggVorbis_File file;
    const ov_callbacks callbacks{ReadFrom, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&cursor, &file, nullptr, 0, callbacks) != 0) {
        return "";
    }
    const vorbis_comment* comment = ov_comment(&file, -1);
    // Copied into a string first, since ov_clear frees the comment.
    std::string vendor = comment && comment->vendor ? comment->vendor : "";
    ov_clear(&file);
    return vendor;
}

}  // namespace SoundGen
