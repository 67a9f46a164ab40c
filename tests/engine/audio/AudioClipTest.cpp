// Clip lengths read from the headers of WAV and Ogg Vorbis files, and the damaged files that give
// a reason instead of a length.
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "AudioFiles.h"
#include "support/OggTone.h"
#include "support/TempFolder.h"

namespace {

using Engine::AudioClip;
using Engine::AudioFormat;
using namespace AudioTest;

struct LengthCase {
    const char* what;
    std::string bytes;
    double seconds;
};

TEST(AudioClip, WavLengthIsTheSampleBytesOverTheByteRate) {
    const LengthCase cases[] = {
        {"mono 8 kHz 16-bit", Wav({.rate = 8000, .channels = 1, .bits = 16, .frames = 4000}), 0.5},
        {"stereo 44.1 kHz", Wav({.rate = 44100, .channels = 2, .bits = 16, .frames = 66150}), 1.5},
        {"float samples", Wav({.rate = 48000, .bits = 32, .format = 3, .frames = 12000}), 0.25},
        {"no samples", Wav({.frames = 0}), 0.0},
        // A chunk of odd size is padded to an even one before the next chunk starts.
        {"odd chunk before the samples", Wav({.rate = 8000, .frames = 800, .extraChunk = 3}), 0.1},
        // A file cut short plays what it has.
        {"cut short", Wav({.rate = 8000, .frames = 8000, .cutSamplesTo = 4000}), 0.25},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto clip = AudioClip::FromBytes(c.bytes, error);
        ASSERT_TRUE(clip) << c.what << ": " << error;
        EXPECT_EQ(clip->Format(), AudioFormat::Wav);
        EXPECT_NEAR(clip->Seconds(), c.seconds, 1e-9) << c.what;
    }
}

struct DamagedCase {
    const char* what;
    std::string bytes;
    const char* reason;
};

TEST(AudioClip, DamagedFilesNameWhatIsWrong) {
    const std::string wav = Wav({.frames = 100});
    const DamagedCase cases[] = {
        {"empty", "", "neither a WAV nor an Ogg Vorbis file"},
        {"text", "hello, this is no sound", "neither a WAV nor an Ogg Vorbis file"},
        {"compressed WAV", Wav({.format = 2}), "a WAV file that is not PCM"},
        {"samples before the format", Wav({.formatAfterData = true}),
         "a WAV file without its format chunk before the samples"},
        {"header only", wav.substr(0, 12), "a WAV file without samples"},
        {"Ogg of another codec", std::string("OggS") + std::string(60, '\0') + "OpusHead",
         "an Ogg file that is not Vorbis"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AudioClip::FromBytes(c.bytes, error)) << c.what;
        EXPECT_EQ(error, c.reason) << c.what;
    }
}

TEST(AudioClip, OpeningAFileKeepsItsPathOrSaysWhichFileFailed) {
    TestSupport::TempFolder folder;
    const std::string good = (folder.Path() / "chirp.wav").string();
    const std::string bad = (folder.Path() / "broken.wav").string();
    WriteFile(good, Wav({.rate = 8000, .frames = 2000}));
    WriteFile(bad, "RIFF....WAVE");
    std::string error;
    const auto clip = AudioClip::Open(good, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->File(), good);
    EXPECT_NEAR(clip->Seconds(), 0.25, 1e-9);

    EXPECT_FALSE(AudioClip::Open(bad, error));
    EXPECT_EQ(error, bad + ": a WAV file without samples");
    const std::string missing = (folder.Path() / "missing.ogg").string();
    EXPECT_FALSE(AudioClip::Open(missing, error));
    EXPECT_EQ(error, "cannot open " + missing);
}

// The Ogg reader is checked against files made by a real encoder rather than hand-made pages.
TEST(AudioClip, OggVorbisLengthFromTheLastGranulePosition) {
    TestSupport::TempFolder folder;
    const struct {
        int channels;
        int rate;
        double seconds;
    } cases[] = {{1, 22050, 1.5}, {1, 44100, 0.2}, {2, 8000, 3.0}};
    for (const auto& c : cases) {
        const std::string file =
            (folder.Path() / ("tone" + std::to_string(c.rate) + ".ogg")).string();
        WriteFile(file, TestSupport::OggTone(c.channels, c.rate, c.seconds));
        std::string error;
        const auto clip = AudioClip::Open(file, error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->Format(), AudioFormat::Ogg);
        EXPECT_NEAR(clip->Seconds(), c.seconds, 1e-3) << c.rate;
    }
}

// A file's length is kept for the process, but a file written again is read again: a longer one,
// and one of the same size written later, as an edited clip would be.
TEST(AudioClip, AFileWrittenAgainIsReadAgain) {
    TestSupport::TempFolder folder;
    const std::string file = (folder.Path() / "edited.wav").string();
    WriteFile(file, Wav({.rate = 8000, .frames = 2000}));
    std::string error;
    ASSERT_NEAR(AudioClip::Open(file, error)->Seconds(), 0.25, 1e-9);
    ASSERT_NEAR(AudioClip::Open(file, error)->Seconds(), 0.25, 1e-9) << "kept";

    WriteFile(file, Wav({.rate = 8000, .frames = 4000}));
    EXPECT_NEAR(AudioClip::Open(file, error)->Seconds(), 0.5, 1e-9) << "longer";

    // The same size at another rate: only the time of the writing tells it apart.
    const auto written = std::filesystem::last_write_time(file);
    WriteFile(file, Wav({.rate = 16000, .frames = 4000}));
    std::filesystem::last_write_time(file, written + std::chrono::seconds(2));
    EXPECT_NEAR(AudioClip::Open(file, error)->Seconds(), 0.25, 1e-9) << "same size, later";

    std::filesystem::remove(file);
    EXPECT_FALSE(AudioClip::Open(file, error)) << "gone";
    EXPECT_EQ(error, "cannot open " + file);
}

}  // namespace
