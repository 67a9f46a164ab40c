// The menu's sound: it fades in from the first activation and out once the next scene loads.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "presentation/VolumeAnimation.h"
#include "presentation/VolumeToValue.h"
#include "presentation/VolumeToZero.h"
#include "support/TestScene.h"

namespace {

using namespace TarnwickGame;

// The fade moves at maxVolume / fadeSeconds, here 0.4 / 2 = 0.2 per second, so one second in
// either direction ends near 0.2. The tolerance of 0.03 leaves room for the frame steps.
TEST(VolumeFade, TheSoundRisesToItsVolumeAndFallsSilentWhileTheNextSceneLoads) {
    TestSupport::TestScene t;
    auto* sound = t.Add<Engine::AudioSource>("Menu/Sound");
    sound->volume = 0;
    auto* fade = t.Add<VolumeAnimation>("Menu/Sound");
    fade->maxVolume = 0.4f;
    fade->fadeSeconds = 2;
    t.Add<VolumeToValue>("Menu/Sound");
    t.Add<VolumeToZero>("Menu/Sound");
    t.Start();
    EXPECT_TRUE(fade->GetMaxVolume());
    t.RunSeconds(1);
    EXPECT_NEAR(sound->volume, 0.2f, 0.03f) << "half way after half the fade";
    // Three seconds in all, one longer than the fade, show that the rise stops at maxVolume.
    t.RunSeconds(2);
    EXPECT_FLOAT_EQ(sound->volume, 0.4f) << "and no further";
    t.Bus().Raise("LoadingNextScene");
    t.RunSeconds(1);
    EXPECT_NEAR(sound->volume, 0.2f, 0.03f);
    t.RunSeconds(2);
    EXPECT_FLOAT_EQ(sound->volume, 0.0f);
}

}  // namespace
