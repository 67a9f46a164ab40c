// The game's clips as committed: every clip the content names is there and plays, and every clip
// is what its recipe says, decoded as the game will hear it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <set>

#include "backends/sdl/ClipDecoder.h"
#include "engine/audio/AudioClip.h"
#include "soundgen/ClipLevels.h"
#include "soundgen/OggEncoder.h"
#include "soundgen/OggReader.h"
#include "soundgen/SoundRecipe.h"
#include "soundgen/SoundSynth.h"
#include "support/Files.h"

namespace {

namespace fs = std::filesystem;
using namespace SoundGen;

// Checks the clips against their recipes, joined by name: a recipe called step_moss stands for
// sound/step_moss.ogg. Two tests compare the folders and the content's references by file name.
// The others load the recipes afresh through Recipes, find each clip with ClipOf, and compare its
// decoded sound or its bytes with what the recipe asks for.
const fs::path CONTENT = TARNWICK_CONTENT_DIR;
// Built from CONTENT, so it must stay below it: constants in one file are initialised in order.
const fs::path RECIPES = CONTENT / "sound" / "recipes";

// Every "sound/..." path a scene or template gives.
std::set<std::string> NamedClips() {
    // The first group leaves the quotes out, and the path must start right after the opening
    // quote.
    const std::regex path("\"(sound/[^\"]+)\"");
    std::set<std::string> clips;
    for (const auto& entry : fs::recursive_directory_iterator(CONTENT)) {
        if (entry.path().extension() != ".jsonc") {
            continue;
        }
        // The iterators point into this string, so it has to be a named variable that outlives the
        // loop.
        const std::string text = TestSupport::ReadFile(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), path);
             it != std::sregex_iterator(); ++it) {
            // The set keeps a clip once, however many scenes name it.
            clips.insert((*it)[1]);
        }
    }
    return clips;
}

std::vector<SoundRecipe> Recipes() {
    std::vector<SoundRecipe> recipes;
    for (const auto& entry : fs::directory_iterator(RECIPES)) {
        std::string error;
        auto recipe = SoundRecipe::Load(entry.path().string(), error);
        // ASSERT cannot be used in a function that returns a value. A recipe that fails to load
        // fails the calling test, and the rest are still returned.
        EXPECT_TRUE(recipe) << error;
        if (recipe) {
            recipes.push_back(std::move(*recipe));
        }
    }
    return recipes;
}

fs::path ClipOf(const SoundRecipe& recipe) {
    return CONTENT / "sound" / (recipe.name + ".ogg");
}

TEST(SoundClips, EveryClipTheContentNamesHasItsRecipe) {
    const std::set<std::string> named = NamedClips();
    // Without this, a search that finds nothing would pass the loop below.
    EXPECT_FALSE(named.empty());
    for (const std::string& clip : named) {
        const fs::path file(clip);
        EXPECT_EQ(file.extension(), ".ogg") << clip;
        EXPECT_TRUE(fs::exists(CONTENT / file)) << clip;
        // Only the file name counts: sound/step_moss.ogg needs step_moss.json among the recipes.
        EXPECT_TRUE(fs::exists(RECIPES / file.filename().replace_extension(".json"))) << clip;
    }
}

TEST(SoundClips, EveryClipIsMadeFromARecipe) {
    // The listing does not go into subfolders, so only clips directly in sound are checked.
    for (const auto& entry : fs::directory_iterator(CONTENT / "sound")) {
        if (entry.path().extension() == ".ogg") {
            EXPECT_TRUE(fs::exists(RECIPES / entry.path().filename().replace_extension(".json")))
                << entry.path().filename() << " has no recipe";
        }
    }
}

TEST(SoundClips, DecodeToTheLengthChannelsAndLoudnessOfTheirRecipes) {
    for (const SoundRecipe& recipe : Recipes()) {
        SCOPED_TRACE(recipe.name);
        std::string error;
        const auto pcm = OggReader::Decode(TestSupport::ReadFile(ClipOf(recipe)), error);
        // The samples are read next, so a clip that does not decode ends the whole test, not just
        // its own turn.
        ASSERT_TRUE(pcm) << error;
        EXPECT_EQ(pcm->rate, RATE);
        EXPECT_EQ(pcm->channels, recipe.channels);
        EXPECT_EQ(pcm->Frames(), recipe.Frames());
        const ClipLevels levels = ClipLevels::Measure(*pcm);
        EXPECT_LT(levels.peakDb, 0);
        // A clip whose peaks hold it under the loudness stands at the ceiling instead.
        if (levels.peakDb < PEAK_CEILING_DB - 1) {
            // Well below the ceiling nothing holds the clip back, so it must meet the loudness
            // within 1.5 either way.
            EXPECT_NEAR(levels.loudnessDb, LOUDNESS_DB, 1.5);
        } else {
            // Near the ceiling the clip may be quieter, but by less than 3.
            EXPECT_GT(levels.loudnessDb, LOUDNESS_DB - 3);
        }
    }
}

TEST(SoundClips, TheGameReadsAndDecodesEveryClipAtTheCardsRate) {
    for (const SoundRecipe& recipe : Recipes()) {
        SCOPED_TRACE(recipe.name);
        std::string error;
        const auto clip = Engine::AudioClip::Open(ClipOf(recipe).string(), error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->Format(), Engine::AudioFormat::Ogg);
        EXPECT_NEAR(clip->Seconds(), recipe.seconds, 1e-4);
        // Decodes at 48000 frames a second whatever rate the file has, so the length is checked
        // against the recipe's seconds: half a second must give 24000 frames, give or take two.
        const auto stereo = Engine::ClipDecoder(48000).Decode(ClipOf(recipe).string(), error);
        ASSERT_TRUE(stereo) << error;
        EXPECT_NEAR(static_cast<double>(stereo->Frames()), recipe.seconds * 48000, 2);
    }
}

TEST(SoundClips, LoopsEndAtTheLevelTheyStartWithoutAJump) {
    int loops = 0;
    for (const SoundRecipe& recipe : Recipes()) {
        if (!recipe.loop) {
            continue;
        }
        ++loops;
        SCOPED_TRACE(recipe.name);
        std::string error;
        const auto pcm = OggReader::Decode(TestSupport::ReadFile(ClipOf(recipe)), error);
        ASSERT_TRUE(pcm) << error;
        const ClipLevels levels = ClipLevels::Measure(*pcm);
        EXPECT_NEAR(levels.headDb, levels.tailDb, 3);
        // The step from the end back to the start is held against the clip's own innerStep, not a
        // fixed limit, so a rough sound may have a rougher join.
        EXPECT_LE(levels.joinStep, levels.innerStep);
    }
    // Fails if no recipe is a loop, since the checks above would then never have run.
    EXPECT_GT(loops, 0);
}

TEST(SoundClips, AreWhatTheirRecipesMakeNow) {
    for (const SoundRecipe& recipe : Recipes()) {
        SCOPED_TRACE(recipe.name);
        const std::string committed = TestSupport::ReadFile(ClipOf(recipe));
        const std::string made = OggEncoder::Encode(SoundSynth::Render(recipe), recipe.seed);
        // Another encoder may write other bytes for the same sound, so comparing would prove
        // nothing. The skip returns from the test, leaving the remaining clips uncompared too.
        if (OggReader::Vendor(committed) != OggReader::Vendor(made)) {
            GTEST_SKIP() << "the clips were made by another encoder: "
                         << OggReader::Vendor(committed);
        }
        // Compared inside EXPECT_TRUE so that a failure does not print the binary contents of both
        // files.
        EXPECT_TRUE(committed == made) << "remake the clips: cmake --build --preset debug "
                                          "--target sounds";
    }
}

}  // namespace
