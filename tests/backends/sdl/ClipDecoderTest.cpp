// Every clip comes out as float stereo at the device's rate, whatever its file holds, and a file
// that is not a playable sound is refused with its name and what is wrong with it.
#include "backends/sdl/ClipDecoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "support/OggTone.h"
#include "support/TempFolder.h"

namespace {

using Engine::ClipDecoder;
using TestSupport::OggTone;

// The rate the fixture's decoder puts out; files with another rate have to be resampled to it.
constexpr int RATE = 44100;

// Writes the lowest size bytes of the value, least significant first: 0x1234 in two bytes gives 34
// 12. Dropping the high bytes also shortens negative samples correctly, as two's complement keeps
// its value while the number fits the smaller size.
void PutLe(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

// What the WAV header says about its samples. The tag and the bits together choose how Wav writes
// each sample, so a float format needs 32 bits.
struct WavFormat {
    int tag;  // 1 PCM, 3 float
    int channels;
    int rate;
    int bits;
};

// A WAV file holding frames frames, each channel at the same level (-1..1).
std::string Wav(const WavFormat& format, int frames, float level) {
    std::string samples;
    for (int i = 0; i < frames * format.channels; ++i) {
        if (format.tag == 3) {
            std::uint32_t raw = 0;
            // The float's bits are copied as they are; a cast would turn 0.5 into 0.
            std::memcpy(&raw, &level, sizeof raw);
            PutLe(samples, raw, 4);
        } else if (format.bits == 8) {
            // 8-bit WAV samples are unsigned with silence at 128, so 0.5 is written as 192.
            PutLe(samples, static_cast<std::uint32_t>(std::lround(128 + level * 127)), 1);
        } else {
            // The largest positive sample, 32767 for 16 bits. A double holds it exactly for 32
            // bits too, which a float could not.
            const double full = std::ldexp(1.0, format.bits - 1) - 1;
            PutLe(samples, static_cast<std::uint32_t>(std::lround(level * full)), format.bits / 8);
        }
    }
    // The bytes of one frame over all channels: 3 for 24-bit mono, 4 for 16-bit stereo.
    const int blockAlign = format.channels * format.bits / 8;
    std::string bytes = "RIFF";
    // The RIFF size leaves out its own first 8 bytes. The 36 are "WAVE" (4), the format chunk (8 +
    // 16) and the data chunk's header (8). The format tag therefore lies at byte 20, the data size
    // at 40 and the samples from 44 on; the tests of refused files patch or cut at these places.
    PutLe(bytes, static_cast<std::uint32_t>(36 + samples.size()), 4);
    bytes += "WAVEfmt ";
    PutLe(bytes, 16, 4);
    PutLe(bytes, static_cast<std::uint32_t>(format.tag), 2);
    PutLe(bytes, static_cast<std::uint32_t>(format.channels), 2);
    PutLe(bytes, static_cast<std::uint32_t>(format.rate), 4);
    PutLe(bytes, static_cast<std::uint32_t>(format.rate * blockAlign), 4);
    PutLe(bytes, static_cast<std::uint32_t>(blockAlign), 2);
    PutLe(bytes, static_cast<std::uint32_t>(format.bits), 2);
    bytes += "data";
    PutLe(bytes, static_cast<std::uint32_t>(samples.size()), 4);
    return bytes + samples;
}

// The loudest sample of either sign and side; 0 for a clip without samples.
float Peak(const Engine::StereoClip& clip) {
    float peak = 0;
    for (float sample : clip.samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

class ClipDecoderTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = (folder_.Path() / name).string();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a test decodes the file. A name used again replaces the earlier file.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    ClipDecoder decoder_{RATE};
    std::string error_;

private:
    TestSupport::TempFolder folder_;
};

TEST_F(ClipDecoderTest, WavFilesOfEveryKindComeOutAsStereoAtTheDeviceRate) {
    const struct {
        const char* name;
        WavFormat format;
        int frames;
    } cases[] = {
        {"8-bit mono 22050 Hz", {1, 1, 22050, 8}, 11025},
        {"16-bit stereo 44100 Hz", {1, 2, 44100, 16}, 22050},
        {"24-bit mono 48000 Hz", {1, 1, 48000, 24}, 24000},
        {"32-bit stereo 32000 Hz", {1, 2, 32000, 32}, 16000},
        {"float stereo 44100 Hz", {3, 2, 44100, 32}, 22050},
        {"float mono 11025 Hz", {3, 1, 11025, 32}, 5512},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write("clip.wav", Wav(c.format, c.frames, 0.5f));
        auto clip = decoder_.Decode(path, error_);
        ASSERT_TRUE(clip) << error_;
        // Half a second of sound, give or take what the resampler keeps at the very end.
        const double expected = static_cast<double>(c.frames) * RATE / c.format.rate;
        EXPECT_NEAR(static_cast<double>(clip->Frames()), expected, expected * 0.01);
        // Away from the edges, where a resampler rings, both sides hold the level.
        const std::size_t middle = clip->Frames() / 2;
        // Left and right samples alternate, so frame n has its left at 2n and its right at 2n + 1.
        EXPECT_NEAR(clip->samples[2 * middle], 0.5f, 0.01f);
        EXPECT_NEAR(clip->samples[2 * middle + 1], 0.5f, 0.01f);
    }
}

TEST_F(ClipDecoderTest, AWavAtTheDeviceRateKeepsEveryFrame) {
    const std::string path = Write("exact.wav", Wav({1, 2, RATE, 16}, 1234, -0.25f));
    auto clip = decoder_.Decode(path, error_);
    ASSERT_TRUE(clip) << error_;
    // With equal rates nothing is resampled, so the count is exact and even the first and last
    // samples hold the level.
    EXPECT_EQ(clip->Frames(), 1234u);
    EXPECT_NEAR(clip->samples.front(), -0.25f, 0.001f);
    EXPECT_NEAR(clip->samples.back(), -0.25f, 0.001f);
}

TEST_F(ClipDecoderTest, AClipIsDecodedToTheRateTheDeviceRunsAt) {
    const std::string path = Write("rate.wav", Wav({1, 1, RATE, 16}, RATE, 0.5f));
    // One second of 44100 frames must become about 48000, whatever rate the file itself has.
    auto clip = ClipDecoder(48000).Decode(path, error_);
    ASSERT_TRUE(clip) << error_;
    EXPECT_NEAR(static_cast<double>(clip->Frames()), 48000, 480);
}

TEST_F(ClipDecoderTest, OggVorbisDecodesToAboutItsLength) {
    const struct {
        int channels;
        int rate;
        double seconds;
    } cases[] = {{1, 44100, 1.0}, {2, 22050, 0.5}, {2, 48000, 0.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels at " << c.rate << " Hz");
        const std::string path = Write("tone.ogg", OggTone(c.channels, c.rate, c.seconds));
        auto clip = decoder_.Decode(path, error_);
        ASSERT_TRUE(clip) << error_;
        EXPECT_NEAR(static_cast<double>(clip->Frames()), c.seconds * RATE, c.seconds * RATE * 0.01);
        // Vorbis is lossy, so the tone's peak is only near 0.5.
        EXPECT_NEAR(Peak(*clip), 0.5f, 0.1f);
        const std::size_t middle = clip->Frames() / 2;
        EXPECT_FLOAT_EQ(clip->samples[2 * middle], clip->samples[2 * middle + 1]);
    }
}

TEST_F(ClipDecoderTest, AnOggWithBytesAfterItsEndStillPlays) {
    // The added bytes come after the stream's last page, so they must not count as damage to the
    // sound.
    const std::string path = Write("tagged.ogg", OggTone(1, RATE, 0.2) + "TAG and some more");
    auto clip = decoder_.Decode(path, error_);
    ASSERT_TRUE(clip) << error_;
    EXPECT_NEAR(static_cast<double>(clip->Frames()), 0.2 * RATE, 0.2 * RATE * 0.01);
}

TEST_F(ClipDecoderTest, AFileThatIsNoPlayableSoundIsRefusedByNameAndReason) {
    const std::string ogg = OggTone(1, RATE, 3.0);
    // Pages: the first holds the identification header, the second the other two, then sound.
    std::vector<std::size_t> pages;
    for (std::size_t at = ogg.find("OggS"); at != std::string::npos;
         at = ogg.find("OggS", at + 1)) {
        pages.push_back(at);
    }
    // The cases below reach up to pages[4], and pages[3] has to be one of the sound pages.
    ASSERT_GE(pages.size(), 5u);
    std::string notVorbis = ogg;
    // A page header is 27 bytes plus one length byte for this single packet, so the packet starts
    // at 28 with its type byte and "vorbis". The replacement is as long, which leaves the later
    // offsets true.
    notVorbis.replace(pages[0] + 28, 7, "\x01theora");
    std::string brokenPage = ogg;
    // Spoils the marker by which a page is recognised.
    brokenPage.replace(pages[3], 4, "Ogg!");
    std::string hole = ogg;
    // Here the marker stays whole, but the page's checksum no longer fits its contents, so its
    // sound is missing from the middle of the stream.
    hole.replace(pages[3] + 40, 16, std::string(16, 'x'));
    const std::string wav = Wav({1, 2, RATE, 16}, 1000, 0.5f);
    std::string compressed = wav;
    compressed[20] = 0x55;  // an MP3 inside a WAV
    // A data chunk that claims 2.4 GB: refused before any memory is set aside for it.
    std::string boasting = wav;
    // The size is stored low byte first: 40 91 91 91 reads as 0x91919140, the 2442236224 that the
    // message must name.
    boasting.replace(40, 4, "\x40\x91\x91\x91");
    // The cuts differ in what is left. Half of the WAV keeps a whole header that promises 4000
    // bytes of samples with 1978 present, while 30 bytes end inside the format chunk. The Ogg cut
    // at pages[4] has only whole pages and merely lacks its end.
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"garbage.wav", "this is no sound at all", "neither a WAV nor an Ogg Vorbis file"},
        {"empty.ogg", "", "empty"},
        {"cut.wav", wav.substr(0, wav.size() / 2), "WAV"},
        {"header-only.wav", wav.substr(0, 30), "WAV"},
        {"compressed.wav", compressed, "WAV"},
        {"boasting.wav", boasting, "\"data\" chunk claims 2442236224 bytes"},
        {"silent.wav", Wav({1, 2, RATE, 16}, 0, 0), "without any samples"},
        {"cut.ogg", ogg.substr(0, ogg.size() / 2), "cut short"},
        {"cut-in-headers.ogg", ogg.substr(0, 40), "cut short"},
        {"cut-at-a-page.ogg", ogg.substr(0, pages[4]), "cut short"},
        {"not-vorbis.ogg", notVorbis, "holds no Vorbis"},
        {"broken-page.ogg", brokenPage, "damaged"},
        {"hole.ogg", hole, "gap"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write(c.name, c.bytes);
        // Cleared so that a message left from the case before cannot satisfy the checks.
        error_.clear();
        EXPECT_FALSE(decoder_.Decode(path, error_));
        EXPECT_NE(error_.find(path), std::string::npos) << error_;
        EXPECT_NE(error_.find(c.reason), std::string::npos) << error_;
    }
}

TEST_F(ClipDecoderTest, AFileThatCannotBeReadIsRefusedByName) {
    // The folder and the file beside it exist; only the name with the added ending does not.
    const std::string path = Write("present.wav", "") + ".missing";
    EXPECT_FALSE(decoder_.Decode(path, error_));
    EXPECT_NE(error_.find("cannot read " + path), std::string::npos) << error_;
}

}  // namespace
