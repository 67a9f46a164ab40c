#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/audio/AudioMixer.h"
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

}  // namespace
