#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Context.h"
#include "engine/audio/AudioMixer.h"
#include "support/Files.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The game's context on a data folder of the test's, with the repository's content.
std::unique_ptr<Engine::Context> GameContextOn(const fs::path& data) {
    Tarnwick::AppOptions options;
    options.dataDir = data.string();
    options.contentDir = TARNWICK_CONTENT_DIR;
    options.quiet = true;
    return Tarnwick::MakeGameContext(options);
}

// Without a sound device (the simulator, the tests) a clip is still read for its length, so the
// game's context must find it in the content folder wherever the program was started.
TEST(MakeGameContext, FindsClipsInTheContentFolder) {
    const TestSupport::TempFolder data;
    auto context = GameContextOn(data.Path());
    const Engine::AudioClip* clip = Engine::AudioMixer::Of(*context).Clip("sound/step_moss.ogg");
    ASSERT_NE(clip, nullptr);
    EXPECT_DOUBLE_EQ(clip->Seconds(), 2.0);
}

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
    auto context = GameContextOn(root);
    for (const char* gone : {".p1_gamestate.dat.writing", ".p2_profile.dat.writing"}) {
        EXPECT_FALSE(fs::exists(root / gone)) << gone;
    }
    for (const char* kept :
         {"p1_gamestate.dat", ".hidden", "p1_gamestate.dat.writing", ".folder.writing"}) {
        EXPECT_TRUE(fs::exists(root / kept)) << kept;
    }
}

// Types are reflected when first looked up, so a type whose reflection fails would only fail in
// the scene that first names it: every one of the game's types is made here.
TEST(MakeGameContext, EveryRegisteredTypeIsReflectedUnderItsName) {
    const TestSupport::TempFolder data;
    auto context = GameContextOn(data.Path());
    const auto names = context->Types().Names();
    ASSERT_GT(names.size(), 100u);
    for (const std::string& name : names) {
        const Engine::TypeInfoBase* info = context->Types().Find(name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_EQ(info->name, name);
        EXPECT_EQ(context->Types().Find(info->type), info) << name;
        EXPECT_TRUE(info->create) << name;
    }
}

}  // namespace
