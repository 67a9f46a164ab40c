/*
 * Renders recipes to samples and checks what a listener or a build would notice: repeatable bytes,
 * the right length, seamless loops, silent ends, even loudness and a peak ceiling. Recipe parses
 * the text, SoundSynth renders it, and ClipLevels measures the result. The closing cases send
 * samples through the Ogg encoder and reader and back.
 */
#include "soundgen/SoundSynth.h"

#include <gtest/gtest.h>

#include <cmath>

#include "soundgen/ClipLevels.h"
#include "soundgen/OggEncoder.h"
#include "soundgen/OggReader.h"

namespace {

using namespace SoundGen;

// Parses a recipe that is expected to be valid. On a parse failure the test is marked failed but
// goes on with a default recipe, so the caller never unwraps an empty result.
SoundRecipe Recipe(const std::string& text) {
    std::string error;
    auto recipe = SoundRecipe::Parse(text, "clip", error);
    EXPECT_TRUE(recipe) << error;
    return recipe.value_or(SoundRecipe{});
}

// Every kind of layer, so that each one's randomness goes through the seed.
const char* EVERY_LAYER = R"({
    "seed": 11, "seconds": 1.0, "channels": 2, "loop": true,
    "layers": [
        { "kind": "noise", "low": 200, "high": 4000, "wide": true, "swellRate": 0.5, "swellDepth": 0.5 },
        { "kind": "grains", "rate": 20, "low": 1000, "high": 8000, "decay": 0.004, "spread": 0.8 },
        { "kind": "tone", "rate": 3, "from": 2000, "to": 3000, "eventLength": 0.1, "detune": 0.2, "pan": 0.5 }
    ]
})";

TEST(SoundSynth, TheSameRecipeGivesTheSameBytesTwice) {
    const SoundRecipe recipe = Recipe(EVERY_LAYER);
    // The seed goes to the encoder as well as the renderer, so equal bytes require both steps to
    // be repeatable.
    const std::string first = OggEncoder::Encode(SoundSynth::Render(recipe), recipe.seed);
    const std::string second = OggEncoder::Encode(SoundSynth::Render(recipe), recipe.seed);
    // Two failed encodings would also compare equal if both came back empty, so emptiness is ruled
    // out first.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

TEST(SoundSynth, AnotherSeedGivesOtherSamples) {
    SoundRecipe recipe = Recipe(EVERY_LAYER);
    const Pcm first = SoundSynth::Render(recipe);
    recipe.seed = 12;
    EXPECT_NE(first.samples, SoundSynth::Render(recipe).samples);
}

TEST(SoundSynth, RendersTheLengthAndChannelsAsked) {
    const Pcm mono = SoundSynth::Render(
        Recipe(R"({"seconds": 0.25, "layers": [{"kind": "noise", "low": 100, "high": 1000}]})"));
    EXPECT_EQ(mono.channels, 1);
    // A quarter of a second at 44100 frames a second is 11025. The recipe names no channels, so
    // this also fixes the default of one.
    EXPECT_EQ(mono.Frames(), 11025u);
    const Pcm stereo = SoundSynth::Render(Recipe(EVERY_LAYER));
    EXPECT_EQ(stereo.channels, 2);
    EXPECT_EQ(stereo.Frames(), 44100u);
}

TEST(SoundSynth, ALoopsEndRunsIntoItsStart) {
    // A low roar moves slowly from sample to sample, so a cut where the loop comes round stands
    // out from every step inside it.
    const ClipLevels levels = ClipLevels::Measure(SoundSynth::Render(Recipe(R"({
        "seed": 3, "seconds": 2.0, "loop": true,
        "layers": [
            { "kind": "noise", "low": 80, "high": 400 },
            { "kind": "tone", "at": [0.6, 1.3], "from": 120, "to": 60, "decay": 0.1 }
        ]
    })")));
    // The step from the last sample round to the first may be no larger than the steps found
    // inside the clip.
    EXPECT_LE(levels.joinStep, levels.innerStep);
    // The level at the two ends must also agree within 3 dB, since a loop can join without a jump
    // and still pulse in volume.
    EXPECT_NEAR(levels.headDb, levels.tailDb, 3);
}

TEST(SoundSynth, AOneShotStartsAndEndsInSilence) {
    // Noise that would otherwise start and stop at full level.
    const Pcm pcm = SoundSynth::Render(
        Recipe(R"({"seconds": 0.5, "layers": [{"kind": "noise", "low": 100, "high": 8000}]})"));
    EXPECT_EQ(pcm.samples.front(), 0.0f);
    EXPECT_EQ(pcm.samples.back(), 0.0f);
}

TEST(SoundSynth, BringsEveryClipToOneLoudness) {
    // The gains span a factor of 5000, yet each clip must land within 0.05 dB of the same
    // loudness, so a layer's gain matters only relative to other layers.
    for (const char* gain : {"0.01", "1", "50"}) {
        const Pcm pcm = SoundSynth::Render(Recipe(
            std::string(R"({"layers": [{"kind": "noise", "low": 300, "high": 3000, "gain": )") +
            gain + "}]}"));
        EXPECT_NEAR(ClipLevels::Loudness(pcm), LOUDNESS_DB, 0.05) << "gain " << gain;
    }
}

TEST(SoundSynth, KeepsASharpClickUnderTheCeiling) {
    // A single click cannot reach the loudness without its peak passing the ceiling.
    const ClipLevels levels = ClipLevels::Measure(SoundSynth::Render(Recipe(
        R"({"layers": [{"kind": "grains", "at": [0.5], "low": 2000, "high": 9000, "decay": 0.001}]})")));
    // The peak must sit right at the ceiling, not merely below it: the click is raised as far as
    // allowed, and its loudness still falls short of the target.
    EXPECT_NEAR(levels.peakDb, PEAK_CEILING_DB, 0.01);
    EXPECT_LT(levels.loudnessDb, LOUDNESS_DB);
}

TEST(SoundSynth, ToneEventsSoundAtTheirTimesAndNowhereElse) {
    const Pcm pcm = SoundSynth::Render(
        Recipe(R"({"layers": [{"kind": "tone", "at": [0.5], "from": 440, "eventLength": 0.1}]})"));
    // Sums absolute values so that the positive and negative halves of a wave cannot cancel out.
    // The clip is mono, so a time multiplied by RATE is directly a sample index.
    auto levelAt = [&](double from, double to) {
        double sum = 0;
        for (auto i = static_cast<std::size_t>(from * RATE); i < to * RATE; ++i) {
            sum += std::fabs(pcm.samples[i]);
        }
        return sum;
    };
    // Exactly zero is expected before the event and after its 0.1 seconds, so any faint spill
    // would fail.
    EXPECT_EQ(levelAt(0, 0.5), 0);
    EXPECT_GT(levelAt(0.5, 0.6), 0);
    EXPECT_EQ(levelAt(0.6, 1.0), 0);
}

TEST(OggEncoder, KeepsTheLengthAndChannelsThroughDecoding) {
    const Pcm pcm = SoundSynth::Render(Recipe(EVERY_LAYER));
    std::string error;
    const auto decoded = OggReader::Decode(OggEncoder::Encode(pcm, 1), error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->channels, 2);
    EXPECT_EQ(decoded->Frames(), pcm.Frames());
    // Vorbis is lossy, so the decoded samples differ from the originals; loudness within 1 dB is
    // compared instead.
    EXPECT_NEAR(ClipLevels::Loudness(*decoded), ClipLevels::Loudness(pcm), 1);
}

TEST(OggReader, RefusesWhatIsNoOggVorbis) {
    std::string error;
    EXPECT_FALSE(OggReader::Decode("RIFF....WAVEfmt ", error));
    EXPECT_FALSE(error.empty());
    // Asking for the vendor of something that is not an Ogg stream gives an empty string and not
    // an error.
    EXPECT_EQ(OggReader::Vendor("nothing"), "");
}

}  // namespace
