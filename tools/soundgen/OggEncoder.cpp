/*
 * Turns interleaved samples into a complete Ogg Vorbis file held in a string. Encode writes the
 * headers, feeds the samples in chunks and then marks the end; this order is fixed by the format.
 * Inside, samples become blocks, blocks become packets and packets are gathered into pages, so the
 * bytes for a chunk may only appear during a later call.
 */
#include "OggEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace SoundGen {

namespace {

// libvorbis' states, set up and cleared in the order the library asks for.
class VorbisStream {
public:
    VorbisStream(const Pcm& pcm, std::uint32_t serial) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, pcm.channels, pcm.rate, OggEncoder::QUALITY) != 0) {
            // The destructor does not run when a constructor throws, so the one state set up so
            // far is cleared here.
            vorbis_info_clear(&info_);
            throw std::runtime_error("the encoder takes no such channels and rate");
        }
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        // The library takes a signed int; dropping the top bit keeps the serial from turning
        // negative. 0x80000001 becomes 1.
        ogg_stream_init(&stream_, static_cast<int>(serial & 0x7FFFFFFF));
    }
    // Clears in reverse order of set-up, because the block refers to the analysis state and that
    // state to the info.
    ~VorbisStream() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    // The library's states hold pointers to one another, so a copy would point into the old object
    // and free its memory twice.
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    void Headers() {
        ogg_packet header, commentHeader, codeHeader;
        vorbis_analysis_headerout(&dsp_, &comment_, &header, &commentHeader, &codeHeader);
        ogg_stream_packetin(&stream_, &header);
        ogg_stream_packetin(&stream_, &commentHeader);
        ogg_stream_packetin(&stream_, &codeHeader);
        // The sound starts on a page of its own, as players expect.
        Pages(true);
    }

    void Write(const Pcm& pcm, std::size_t first, std::size_t frames) {
        // The library's buffer has one array per channel, so the loop splits the interleaved
        // samples: in stereo, sample 5 is frame 2 of channel 1.
        float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(frames));
        for (std::size_t i = 0; i < frames; ++i) {
            for (int c = 0; c < pcm.channels; ++c) {
                buffer[c][i] = pcm.samples[(first + i) * pcm.channels + c];
            }
        }
        vorbis_analysis_wrote(&dsp_, static_cast<int>(frames));
        Drain();
    }

    void Finish() {
        // Zero frames tell the library that the sound has ended, which releases the last blocks.
        // Write must therefore never be called with zero frames.
        vorbis_analysis_wrote(&dsp_, 0);
        Drain();
        Pages(true);
    }

    std::string bytes;

private:
    void Drain() {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet)) {
                ogg_stream_packetin(&stream_, &packet);
                Pages(false);
            }
        }
    }

    void Pages(bool flush) {
        ogg_page page;
        // Without flush only filled pages come out; with it a part-filled page is forced out too.
        while (flush ? ogg_stream_flush(&stream_, &page) : ogg_stream_pageout(&stream_, &page)) {
            bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
            bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
};

}  // namespace

std::string OggEncoder::Encode(const Pcm& pcm, std::uint32_t serial) {
    VorbisStream stream(pcm, serial);
    stream.Headers();
    constexpr std::size_t CHUNK = 4096;
    for (std::size_t first = 0; first < pcm.Frames(); first += CHUNK) {
        // The last chunk takes what is left: 10000 frames go in as 4096, 4096 and 1808.
        stream.Write(pcm, first, std::min(CHUNK, pcm.Frames() - first));
    }
    stream.Finish();
    // A member is not moved on return by itself, so the move avoids copying the whole file.
    return std::move(stream.bytes);
}

}  // namespace SoundGen
