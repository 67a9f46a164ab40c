#pragma once
// An Ogg Vorbis file of a 440 Hz tone at half scale, encoded in the test so that no binary fixture
// is needed and the tone's length is exactly what the test asks for. Each sound packet gets a page
// of its own, so that even a short clip has pages enough to damage one in the middle. A test
// program that includes this links vorbisenc.
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace TestSupport {

inline std::string OggTone(int channels, int rate, double seconds) {
    vorbis_info info;
    vorbis_info_init(&info);
    EXPECT_EQ(vorbis_encode_init_vbr(&info, channels, rate, 0.3f), 0);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string bytes;
    ogg_page page;
    auto takePages = [&] {
        while (ogg_stream_flush(&stream, &page)) {
            bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
            bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    };
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    takePages();

    auto drain = [&] {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                takePages();
            }
        }
    };
    const int total = static_cast<int>(seconds * rate);
    constexpr int CHUNK = 1024;
    for (int done = 0; done < total; done += CHUNK) {
        const int frames = std::min(CHUNK, total - done);
        float** buffer = vorbis_analysis_buffer(&dsp, frames);
        for (int i = 0; i < frames; ++i) {
            const float value =
                0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * (done + i) / rate));
            for (int c = 0; c < channels; ++c) {
                buffer[c][i] = value;
            }
        }
        vorbis_analysis_wrote(&dsp, frames);
        drain();
    }
    // No more samples: the encoder ends the stream.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    takePages();
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return bytes;
}

}  // namespace TestSupport
