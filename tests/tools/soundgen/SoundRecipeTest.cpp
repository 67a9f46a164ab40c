/*
 * Parses recipe texts and checks both outcomes: a good one yields the clip's settings and its
 * layers in order, a bad one yields nothing and leaves a reason in the error string. The refusals
 * run as one parameterised test over a table of texts, so a new rule needs only a new row.
 */
#include "soundgen/SoundRecipe.h"

#include <gtest/gtest.h>

namespace {

using SoundGen::LayerKind;
using SoundGen::SoundRecipe;

TEST(SoundRecipe, ReadsTheClipAndItsLayers) {
    std::string error;
    const auto recipe = SoundRecipe::Parse(R"({
        "seed": 7, "seconds": 1.5, "channels": 2, "loop": true, "purpose": "test",
        "layers": [
            { "kind": "noise", "low": 100, "high": 900, "wide": true },
            { "kind": "tone", "at": [0.1, 0.4], "from": 300, "to": 600, "harmonics": [1, 0.5] }
        ]
    })",
                                           "clip", error);
    ASSERT_TRUE(recipe) << error;
    EXPECT_EQ(recipe->name, "clip");
    EXPECT_EQ(recipe->seed, 7u);
    // Frames come from the length at 44100 a second: 1.5 * 44100 = 66150, counted once and not per
    // channel.
    EXPECT_EQ(recipe->Frames(), 66150u);
    EXPECT_TRUE(recipe->loop);
    // An assertion, because the lines below index both layers and would read past the end if one
    // were missing.
    ASSERT_EQ(recipe->layers.size(), 2u);
    EXPECT_EQ(recipe->layers[0].kind, LayerKind::Noise);
    EXPECT_TRUE(recipe->layers[0].wide);
    EXPECT_EQ(recipe->layers[1].kind, LayerKind::Tone);
    EXPECT_EQ(recipe->layers[1].at, (std::vector<double>{0.1, 0.4}));
    EXPECT_EQ(recipe->layers[1].harmonics, (std::vector<double>{1, 0.5}));
}

// One refused text with a fragment its error must contain. The search is for a substring, so the
// rest of the wording may change freely.
struct BadRecipe {
    const char* text;
    const char* reason;
};

class SoundRecipeRefuses : public testing::TestWithParam<BadRecipe> {};

TEST_P(SoundRecipeRefuses, NamingWhatIsWrong) {
    std::string error;
    EXPECT_FALSE(SoundRecipe::Parse(GetParam().text, "clip", error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// Layers are numbered from one in errors, so the first is "layer 1". The last two rows expect only
// the clip name given to Parse.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundRecipeRefuses,
    testing::Values(
        BadRecipe{R"({"layers": [{"kind": "noise"}], "sedd": 1})", "unknown key \"sedd\""},
        BadRecipe{R"({"layers": [{"kind": "noise", "hihg": 1}]})", "layer 1: unknown key"},
        BadRecipe{R"({"layers": [{"kind": "hum"}]})", "kind is one of"},
        BadRecipe{R"({"channels": 3, "layers": [{"kind": "noise"}]})", "channels is 1 or 2"},
        BadRecipe{R"({"seconds": 0, "layers": [{"kind": "noise"}]})", "seconds"},
        BadRecipe{R"({"layers": []})", "has layers"},
        BadRecipe{R"({"layers": [{"kind": "noise", "low": 900, "high": 100}]})", "band"},
        BadRecipe{R"({"layers": [{"kind": "grains"}]})", "times (at) or a rate"},
        BadRecipe{R"({"layers": [{"kind": "tone", "at": [0], "from": 0}]})", "above zero"},
        BadRecipe{R"({"seed": "x", "layers": [{"kind": "noise"}]})", "clip:"},
        BadRecipe{R"({"layers": )", "clip:"}));

}  // namespace
