// The sound device on SDL's dummy and disk drivers, which need no sound card: clips play and end
// on the audio thread, what is mixed reaches the output, and a file or a machine that cannot make
// sound is said once in the log.
#include "backends/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "support/TempFolder.h"

namespace {

using Engine::LogLevel;
using Engine::LogLine;
using Engine::SdlAudioDevice;

// Emits the lowest byte first by shifting, so the bytes come out the same whatever the machine's
// own byte order. With size 4, 44100 (0xAC44) becomes 44 AC 00 00.
void PutLe(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

// Float stereo at 44100 Hz holding one level throughout.
std::string FloatWav(double seconds, float level) {
    // The fraction of a frame is cut off, not rounded. The output test computes its expected count
    // with the same cast, so the two have to stay alike.
    const auto frames = static_cast<std::uint32_t>(seconds * 44100);
    std::string bytes = "RIFF";
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of format chunk and 8 of
    // data header make 36, and each frame adds two 4-byte samples.
    PutLe(bytes, 36 + frames * 8, 4);
    bytes += "WAVEfmt ";
    // Pairs of 16-bit fields are packed into one value, the earlier field in the low half because
    // PutLe writes that first. In turn: format chunk length 16, float format (3) with 2 channels,
    // frames per second, bytes per second, then 8 bytes per frame with 32 bits per sample.
    for (std::uint32_t value : {16u, 3u | 2u << 16, 44100u, 44100u * 8, 8u | 32u << 16}) {
        PutLe(bytes, value, 4);
    }
    bytes += "data";
    PutLe(bytes, frames * 8, 4);
    // The float's bits are copied out, since PutLe shifts integers and a numeric cast would turn
    // 0.5 into 0.
    std::uint32_t raw = 0;
    std::memcpy(&raw, &level, sizeof raw);
    for (std::uint32_t i = 0; i < frames * 2; ++i) {
        PutLe(bytes, raw, 4);
    }
    return bytes;
}

// Waits for the audio thread, never longer than a generous while on a loaded machine.
template <typename Done>
bool Eventually(Done done) {
    // A steady clock keeps the limit at ten seconds even if the system time is changed meanwhile.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Each test gets a fresh fixture with its own log, collected lines and folder. The driver is
// chosen through the process environment, so it must be set before the device is opened.
class SdlAudioDeviceTest : public ::testing::Test {
protected:
    SdlAudioDeviceTest() {
        UseDriver("dummy");
        log_.SetEchoToStandardError(false);
        log_.AddListener([this](const LogLine& line) { lines_.push_back(line); });
    }

    // The environment outlives the fixture, so a test run later in the same process would inherit
    // the driver. A variable that was unset before is removed again rather than left empty.
    ~SdlAudioDeviceTest() override {
        if (driverBefore_) {
            setenv("SDL_AUDIODRIVER", driverBefore_->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
        unsetenv("SDL_DISKAUDIOFILE");
    }

    void UseDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }

    // The temporary stream is destroyed at the end of its statement, which flushes and closes the
    // file before the path is handed out.
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = (folder_.Path() / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::string Folder() const { return folder_.Path().string(); }

    int Count(LogLevel level) const {
        int count = 0;
        for (const LogLine& line : lines_) {
            count += line.level == level;
        }
        return count;
    }

    Engine::Log log_;
    std::vector<LogLine> lines_;

private:
    // Runs as a member initializer, ahead of the constructor's body, and so reads the caller's
    // driver before UseDriver overwrites it. An empty optional means the variable was not set.
    std::optional<std::string> driverBefore_ = [] {
        const char* value = getenv("SDL_AUDIODRIVER");
        return value ? std::optional<std::string>(value) : std::nullopt;
    }();
    TestSupport::TempFolder folder_;
};

TEST_F(SdlAudioDeviceTest, AClipPlayedOnceEndsOnTheAudioThread) {
    SdlAudioDevice device(log_);
    ASSERT_TRUE(device.Open());
    EXPECT_GT(device.Rate(), 0);
    const int voice = device.Play(Write("short.wav", FloatWav(0.3, 0.5f)), false, 1);
    ASSERT_GE(voice, 0);
    EXPECT_TRUE(device.IsPlaying(voice));
    EXPECT_TRUE(Eventually([&] { return !device.IsPlaying(voice); }));
    EXPECT_TRUE(lines_.empty());
}

TEST_F(SdlAudioDeviceTest, ALoopPlaysOnUntilItIsStopped) {
    SdlAudioDevice device(log_);
    ASSERT_TRUE(device.Open());
    // 0.02 seconds against the 200 ms sleep below is ten passes, so a voice that ignored the loop
    // flag would have ended by then.
    const std::string file = Write("loop.wav", FloatWav(0.02, 0.5f));
    const int voice = device.Play(file, true, 0.5f);
    ASSERT_GE(voice, 0);
    // Many times the clip's length.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(device.IsPlaying(voice));
    device.SetVolume(voice, 0.2f);
    EXPECT_TRUE(device.IsPlaying(voice));
    device.Stop(voice);
    EXPECT_FALSE(device.IsPlaying(voice));
    // The same file plays again from the decoded clip.
    EXPECT_GE(device.Play(file, false, 1), 0);
}

TEST_F(SdlAudioDeviceTest, WhatIsPlayedReachesTheOutputAtItsVolume) {
    UseDriver("disk");
    const std::string output = Folder() + "/output.raw";
    // Names the file the disk driver writes to, and has to be in place before Open.
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    SdlAudioDevice device(log_);
    ASSERT_TRUE(device.Open()) << (lines_.empty() ? "" : lines_[0].message);
    // The sample count below holds only without resampling: at another rate the 4410 frames would
    // come out as a different number.
    ASSERT_EQ(device.Rate(), SdlAudioDevice::RATE);
    const int voice = device.Play(Write("level.wav", FloatWav(0.1, 0.5f)), false, 0.5f);
    ASSERT_GE(voice, 0);
    ASSERT_TRUE(Eventually([&] { return !device.IsPlaying(voice); }));
    // Closing first ends the writing, so the file is complete when it is read back.
    device.Close();

    std::ifstream in(output, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    int atLevel = 0;
    int louder = 0;
    for (float sample : samples) {
        // Level 0.5 at volume 0.5 gives 0.25. Silence before and after the clip is 0 and adds to
        // neither count.
        atLevel += std::abs(sample - 0.25f) < 1e-6f;
        louder += sample > 0.25f + 1e-6f;
    }
    // 4410 frames of two channels make 8820 samples: fewer means part of the clip was lost, more
    // that some was repeated.
    EXPECT_EQ(atLevel, static_cast<int>(0.1 * 44100) * 2);
    EXPECT_EQ(louder, 0);
}

TEST_F(SdlAudioDeviceTest, AFileThatCannotBePlayedIsRefusedAndSaidOnce) {
    SdlAudioDevice device(log_);
    ASSERT_TRUE(device.Open());
    const std::string missing = Folder() + "/missing.ogg";
    const std::string garbage = Write("garbage.wav", "no sound in here");
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_EQ(device.Play(missing, false, 1), -1);
        EXPECT_EQ(device.Play(garbage, true, 1), -1);
    }
    // Six refused plays of two files leave two errors, one per file, in the order of first
    // attempt. The assertion also guards the indexing below.
    ASSERT_EQ(Count(LogLevel::Error), 2);
    EXPECT_NE(lines_[0].message.find(missing), std::string::npos) << lines_[0].message;
    EXPECT_NE(lines_[1].message.find(garbage), std::string::npos) << lines_[1].message;
    // A good file still plays beside them.
    EXPECT_GE(device.Play(Write("good.wav", FloatWav(0.1, 0.5f)), false, 1), 0);
}

TEST_F(SdlAudioDeviceTest, MoreVoicesThanTheTableHoldsAreLeftOutWithOneWarning) {
    SdlAudioDevice device(log_);
    ASSERT_TRUE(device.Open());
    const std::string file = Write("hum.wav", FloatWav(0.05, 0.01f));
    // Looping voices do not run out, so no place comes free while the table is being filled.
    for (int i = 0; i < Engine::VoiceMixer::MAX_VOICES; ++i) {
        ASSERT_GE(device.Play(file, true, 1), 0) << "voice " << i;
    }
    EXPECT_EQ(device.Play(file, true, 1), -1);
    EXPECT_EQ(device.Play(file, false, 1), -1);
    EXPECT_EQ(Count(LogLevel::Warning), 1);
}

TEST_F(SdlAudioDeviceTest, WithoutASoundDeviceOpenSaysSoOnceAndNothingPlays) {
    // Replaces the dummy driver the constructor chose, before the device is opened.
    UseDriver("no-such-driver");
    SdlAudioDevice device(log_);
    EXPECT_FALSE(device.Open());
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].message.find("no sound device"), std::string::npos) << lines_[0].message;
    const std::string file = Write("clip.wav", FloatWav(0.1, 0.5f));
    EXPECT_EQ(device.Play(file, false, 1), -1);
    // No voice was ever handed out, yet 0 could be a real voice number. Asking about it, stopping
    // it or setting its volume must add no line to the log.
    EXPECT_FALSE(device.IsPlaying(0));
    device.Stop(0);
    device.SetVolume(0, 1);
    EXPECT_EQ(lines_.size(), 1u);
}

TEST_F(SdlAudioDeviceTest, AClosedDeviceRefusesUntilOpenedAgain) {
    SdlAudioDevice device(log_);
    ASSERT_TRUE(device.Open());
    const std::string file = Write("loop.wav", FloatWav(0.05, 0.5f));
    // A loop would not end by itself, so its silence after Close can only come from closing.
    const int voice = device.Play(file, true, 1);
    ASSERT_GE(voice, 0);
    device.Close();
    EXPECT_FALSE(device.IsOpen());
    EXPECT_FALSE(device.IsPlaying(voice));
    EXPECT_EQ(device.Play(file, true, 1), -1);
    ASSERT_TRUE(device.Open());
    EXPECT_GE(device.Play(file, true, 1), 0);
}

}  // namespace
