#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Context.h"
#include "engine/audio/AudioMixer.h"
#include "support/Files.h"
#include "support/TempFolder.h"

namespace {

// Without a sound device (the simulator, the tests) a clip is still read for its length, so the
// game's context must find it in the content folder wherever the program was started.
TEST(MakeGameContext, FindsClipsInTheContentFolder) {
    const TestSupport::TempFolder data;
    Tarnwick::AppOptions options;
    options.dataDir = data.Path().string();
    options.contentDir = TARNWICK_CONTENT_DIR;
    options.quiet = true;
    auto context = Tarnwick::MakeGameContext(options);
    const Engine::AudioClip* clip = Engine::AudioMixer::Of(*context).Clip("sound/step_moss.ogg");
    ASSERT_NE(clip, nullptr);
    EXPECT_DOUBLE_EQ(clip->Seconds(), 2.0);
}

namespace fs = std::filesystem;

// A process killed during a write leaves the write's hidden temporary file; the next start
// removes those and nothing else.
TEST(MakeGameContext, RemovesWhatUnfinishedWritesLeftAndNothingElse) {
    const TestSupport::TempFolder data;
    const fs::path root = data.Path();
    for (const char* name : {".p1_gamestate.dat.writing", ".p2_profile.dat.writing",
                             "p1_gamestate.dat", ".hidden", "p1_gamestate.dat.writing"}) {
        TestSupport::WriteFile(root / name, "bytes");
    }
    fs::create_directory(root / ".folder.writing");
    Tarnwick::AppOptions options;
    options.dataDir = root.string();
    options.contentDir = TARNWICK_CONTENT_DIR;
    options.quiet = true;
    auto context = Tarnwick::MakeGameContext(options);
    for (const char* gone : {".p1_gamestate.dat.writing", ".p2_profile.dat.writing"}) {
        EXPECT_FALSE(fs::exists(root / gone)) << gone;
    }
    for (const char* kept :
         {"p1_gamestate.dat", ".hidden", "p1_gamestate.dat.writing", ".folder.writing"}) {
        EXPECT_TRUE(fs::exists(root / kept)) << kept;
    }
}

}  // namespace
