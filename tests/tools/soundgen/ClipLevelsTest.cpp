#include "soundgen/ClipLevels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using SoundGen::ClipLevels;
using SoundGen::Pcm;

// A sine at amplitude 0.5 for the frames given, silence before it for the frames given.
Pcm Tone(std::size_t silent, std::size_t sounding) {
    Pcm pcm;
    pcm.samples.assign(silent, 0.0f);
    for (std::size_t i = 0; i < sounding; ++i) {
        pcm.samples.push_back(
            static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 441 * i / 44100.0)));
    }
    return pcm;
}

const double HALF_SINE_DB = 20 * std::log10(0.5 / std::numbers::sqrt2);

TEST(ClipLevels, MeasuresPeakAndRmsOfATone) {
    const ClipLevels levels = ClipLevels::Measure(Tone(0, 44100));
    EXPECT_NEAR(levels.peakDb, 20 * std::log10(0.5), 0.01);
    EXPECT_NEAR(levels.rmsDb, HALF_SINE_DB, 0.01);
    EXPECT_NEAR(levels.loudnessDb, HALF_SINE_DB, 0.01);
}

TEST(ClipLevels, LoudnessLeavesSilenceOut) {
    // Half the clip silent: the plain RMS falls by 3 dB, the loudness stays the tone's.
    const ClipLevels levels = ClipLevels::Measure(Tone(22050, 22050));
    EXPECT_NEAR(levels.rmsDb, HALF_SINE_DB - 3.01, 0.05);
    EXPECT_NEAR(levels.loudnessDb, HALF_SINE_DB, 0.01);
    EXPECT_EQ(levels.headDb, -200);
}

TEST(ClipLevels, SeesTheJumpWhereALoopComesRound) {
    Pcm pcm = Tone(0, 44100);
    EXPECT_LT(ClipLevels::Measure(pcm).joinStep, 0.05);
    pcm.samples.back() = 0.5f;
    EXPECT_GT(ClipLevels::Measure(pcm).joinStep, 0.4);
}

TEST(ClipLevels, SilenceAndNothingMeasureAsSilence) {
    EXPECT_EQ(ClipLevels::Measure(Pcm{}).peakDb, -200);
    EXPECT_EQ(ClipLevels::Loudness(Tone(1000, 0)), -200);
}

}  // namespace
