// The mixer sums its voices into the device's buffer: a clip played once ends on its last frame,
// a looping one runs on without a seam, volumes scale and fade, and a full table says no.
#include "backends/sdl/VoiceMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using Engine::StereoClip;
using Engine::VoiceMixer;

// Left and right hold the same level on every frame.
std::shared_ptr<const StereoClip> Level(float left, float right, int frames) {
    auto clip = std::make_shared<StereoClip>();
    for (int i = 0; i < frames; ++i) {
        // Samples are interleaved, so frame f of a clip or an output buffer has its left sample at
        // 2 * f and its right one at 2 * f + 1.
        clip->samples.push_back(left);
        clip->samples.push_back(right);
    }
    return clip;
}

// Every frame is told apart from every other: left rises, right falls.
std::shared_ptr<const StereoClip> Ramp(int frames) {
    auto clip = std::make_shared<StereoClip>();
    for (int i = 0; i < frames; ++i) {
        // Frame 0 is 0.01 and not 0, so it can be told from silence. Frame 99 reaches 1.0, so a
        // ramp beyond 100 frames would run past full scale and its frames would be held to the
        // same level.
        clip->samples.push_back(0.01f * static_cast<float>(i + 1));
        clip->samples.push_back(-0.01f * static_cast<float>(i + 1));
    }
    return clip;
}

// The buffer starts at zero, so what comes back is the voices alone. Each call also moves the
// voices on by that many frames: the next call carries on where this one ended, and some tests
// call it just for that.
std::vector<float> Mixed(VoiceMixer& mixer, int frames) {
    std::vector<float> out(static_cast<std::size_t>(2 * frames), 0.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(VoiceMixer, VoicesAddUpAndTheSumIsHeldToFullScale) {
    VoiceMixer mixer;
    mixer.Play(Level(0.25f, -0.5f, 8), false, 1);
    mixer.Play(Level(0.5f, -0.25f, 8), false, 1);
    auto out = Mixed(mixer, 4);
    EXPECT_FLOAT_EQ(out[0], 0.75f);
    EXPECT_FLOAT_EQ(out[1], -0.75f);

    // The third voice starts on its first frame while the other two have four frames left. Left
    // sums to 0.25 + 0.5 + 0.5 = 1.25 and right to -1.25, and both are cut to full scale, which is
    // why the check is exact.
    mixer.Play(Level(0.5f, -0.5f, 8), false, 1);
    out = Mixed(mixer, 4);
    EXPECT_EQ(out[0], 1.0f);
    EXPECT_EQ(out[1], -1.0f);
}

TEST(VoiceMixer, MixAddsToWhatTheBufferHeld) {
    VoiceMixer mixer;
    mixer.Play(Level(0.25f, 0.25f, 4), false, 1);
    // Eight samples are four frames, so out[7] is the right side of the last frame and shows that
    // the addition reaches the buffer's end.
    std::vector<float> out(8, 0.5f);
    mixer.Mix(out.data(), 4);
    EXPECT_FLOAT_EQ(out[0], 0.75f);
    EXPECT_FLOAT_EQ(out[7], 0.75f);
}

TEST(VoiceMixer, AVoicePlayedOnceEndsOnItsLastFrameAndFreesItsSlot) {
    VoiceMixer mixer;
    const int voice = mixer.Play(Ramp(100), false, 1);
    ASSERT_GE(voice, 0);
    auto out = Mixed(mixer, 60);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    EXPECT_FLOAT_EQ(out[2 * 59], 0.60f);

    // This buffer takes up the ramp at frame 60, which holds 0.61, and its index 39 is frame 99,
    // the last. The voice has to be over as soon as that frame is mixed, not one buffer later.
    out = Mixed(mixer, 40);
    EXPECT_FLOAT_EQ(out[0], 0.61f);
    EXPECT_FLOAT_EQ(out[2 * 39], 1.0f);
    EXPECT_FLOAT_EQ(out[2 * 39 + 1], -1.0f);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(mixer.PlayingCount(), 0);

    for (float sample : Mixed(mixer, 16)) {
        EXPECT_EQ(sample, 0.0f);
    }
}

TEST(VoiceMixer, AClipShorterThanTheBufferLeavesSilenceAfterIt) {
    VoiceMixer mixer;
    const int voice = mixer.Play(Ramp(3), false, 1);
    const auto out = Mixed(mixer, 8);
    EXPECT_FLOAT_EQ(out[2 * 2], 0.03f);
    // The three frames fill samples 0 to 5. Samples 6 to 15 must keep the zeros they started with.
    for (std::size_t i = 2 * 3; i < out.size(); ++i) {
        EXPECT_EQ(out[i], 0.0f) << "sample " << i;
    }
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST(VoiceMixer, ALoopWrapsAcrossBuffersWithoutAGap) {
    VoiceMixer mixer;
    const int voice = mixer.Play(Ramp(10), true, 1);
    // Buffers of 7 frames cut the 10-frame loop at a different place every time.
    std::vector<float> played;
    // Six buffers make 42 frames, four passes of the loop and two frames more. The second buffer
    // starts on loop frame 7 and wraps after three frames.
    for (int buffer = 0; buffer < 6; ++buffer) {
        const auto out = Mixed(mixer, 7);
        played.insert(played.end(), out.begin(), out.end());
    }
    for (int frame = 0; frame < 42; ++frame) {
        // Output frame 13 is loop frame 3, so it must hold 0.04.
        EXPECT_FLOAT_EQ(played[2 * frame], 0.01f * static_cast<float>(frame % 10 + 1))
            << "frame " << frame;
    }
    EXPECT_TRUE(mixer.IsPlaying(voice));
}

TEST(VoiceMixer, ALoopOfOneFrameHoldsItsLevel) {
    VoiceMixer mixer;
    // With a single frame the position wraps after each frame, five times within this one buffer.
    mixer.Play(Level(0.5f, 0.25f, 1), true, 1);
    const auto out = Mixed(mixer, 5);
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_FLOAT_EQ(out[2 * frame], 0.5f);
        EXPECT_FLOAT_EQ(out[2 * frame + 1], 0.25f);
    }
}

TEST(VoiceMixer, VolumeScalesTheClipAndIsHeldToZeroToOne) {
    const struct {
        float volume;
        float heard;
    } cases[] = {
        {1.0f, 0.8f}, {0.5f, 0.4f},  {0.0f, 0.0f},
        {2.0f, 0.8f}, {-1.0f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    // Each case has its own mixer, so no voice of an earlier case is in the sum. The first frame
    // is checked at the asked volume already: a new voice does not fade in.
    for (const auto& c : cases) {
        VoiceMixer mixer;
        mixer.Play(Level(0.8f, -0.8f, 4), false, c.volume);
        const auto out = Mixed(mixer, 4);
        EXPECT_FLOAT_EQ(out[0], c.heard) << "volume " << c.volume;
        // For a silent case this expects -0.0, which compares equal to 0.0.
        EXPECT_FLOAT_EQ(out[7], -c.heard) << "volume " << c.volume;
    }
}

TEST(VoiceMixer, AVolumeChangeFadesToTheNewVolumeAndStaysThere) {
    VoiceMixer mixer;
    // A loop of one frame at level 1 makes each output sample the voice's volume at that frame, so
    // the fade can be read straight from the buffer.
    const int voice = mixer.Play(Level(1, 1, 1), true, 1);
    mixer.SetVolume(voice, 0.5f);
    const auto out = Mixed(mixer, VoiceMixer::FADE_FRAMES + 100);
    EXPECT_LT(out[0], 1.0f);
    EXPECT_GT(out[0], 0.99f);
    for (int frame = 1; frame < VoiceMixer::FADE_FRAMES + 100; ++frame) {
        // Equal neighbours are allowed because the volume stays level once it reaches 0.5.
        EXPECT_LE(out[2 * frame], out[2 * frame - 2]) << "frame " << frame;
    }
    // Halfway down takes half the fade.
    EXPECT_FLOAT_EQ(out[2 * (VoiceMixer::FADE_FRAMES / 2 + 1)], 0.5f);
    // The last frame lies well past the fade: the volume has stopped at its target and has not
    // gone on towards zero.
    EXPECT_FLOAT_EQ(out[2 * (VoiceMixer::FADE_FRAMES + 99)], 0.5f);
    EXPECT_TRUE(mixer.IsPlaying(voice));
}

TEST(VoiceMixer, StopEndsTheVoiceAtOnceAndFadesItOut) {
    VoiceMixer mixer;
    const int voice = mixer.Play(Level(1, -1, 1), true, 1);
    Mixed(mixer, 10);
    // The voice counts as over from this call on, although its sound is still to be faded out by
    // the next Mix.
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(mixer.PlayingCount(), 0);

    const auto fade = Mixed(mixer, VoiceMixer::FADE_FRAMES + 10);
    EXPECT_GT(fade[0], 0.9f);
    // A fade from 1 to 0 is the longest there is and takes FADE_FRAMES, so from that index on the
    // samples are exactly zero.
    for (int frame = VoiceMixer::FADE_FRAMES; frame < VoiceMixer::FADE_FRAMES + 10; ++frame) {
        EXPECT_EQ(fade[2 * frame], 0.0f) << "frame " << frame;
    }
    for (float sample : Mixed(mixer, 16)) {
        EXPECT_EQ(sample, 0.0f);
    }
    // Changing or stopping a voice that is over does nothing.
    mixer.SetVolume(voice, 1);
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST(VoiceMixer, AFullTableRefusesAVoiceUntilOneIsOver) {
    VoiceMixer mixer;
    std::vector<int> voices;
    // Looping clips do not run out, so each voice keeps its place until it is stopped.
    for (int i = 0; i < VoiceMixer::MAX_VOICES; ++i) {
        voices.push_back(mixer.Play(Level(0, 0, 1), true, 1));
        ASSERT_GE(voices.back(), 0) << "voice " << i;
    }
    // Sorting brings equal ids side by side, so finding no equal neighbours proves that all ids
    // differ.
    std::sort(voices.begin(), voices.end());
    EXPECT_EQ(std::adjacent_find(voices.begin(), voices.end()), voices.end());
    EXPECT_EQ(mixer.Play(Level(0, 0, 1), true, 1), -1);

    // A voice that is only fading out gives its place to a new one.
    mixer.Stop(voices[5]);
    // Nothing was mixed since Stop, so the fade has not run at all and its place can still be
    // taken. One stop frees one place, and the Play after this is refused again.
    const int next = mixer.Play(Level(0, 0, 1), true, 1);
    EXPECT_GE(next, 0);
    EXPECT_TRUE(mixer.IsPlaying(next));
    EXPECT_EQ(mixer.Play(Level(0, 0, 1), true, 1), -1);
    EXPECT_EQ(mixer.PlayingCount(), VoiceMixer::MAX_VOICES);
}

TEST(VoiceMixer, AVoiceThatRanOutGivesItsPlaceToTheNextOne) {
    VoiceMixer mixer;
    for (int i = 0; i < VoiceMixer::MAX_VOICES - 1; ++i) {
        mixer.Play(Level(0, 0, 1), true, 1);
    }
    const int shortOne = mixer.Play(Level(0, 0, 4), false, 1);
    ASSERT_GE(shortOne, 0);
    EXPECT_EQ(mixer.Play(Level(0, 0, 1), true, 1), -1);
    // Four frames are exactly the short clip's length. Its place comes free without a call to
    // Stop.
    Mixed(mixer, 4);
    EXPECT_GE(mixer.Play(Level(0, 0, 1), true, 1), 0);
}

TEST(VoiceMixer, AnOldIdNeverReachesTheVoiceNowInItsPlace) {
    VoiceMixer mixer;
    const int old = mixer.Play(Level(0.5f, 0.5f, 2), false, 1);
    Mixed(mixer, 2);
    const int now = mixer.Play(Level(0.5f, 0.5f, 2), true, 1);
    ASSERT_GE(now, 0);
    EXPECT_NE(now, old);
    EXPECT_FALSE(mixer.IsPlaying(old));
    // These calls carry the finished voice's id. If they reached the new voice it would be over or
    // start fading, and its first frame would be below 0.5.
    mixer.Stop(old);
    mixer.SetVolume(old, 0);
    EXPECT_TRUE(mixer.IsPlaying(now));
    EXPECT_FLOAT_EQ(Mixed(mixer, 1)[0], 0.5f);
}

TEST(VoiceMixer, NoClipAndIdsItNeverGaveAreRefused) {
    VoiceMixer mixer;
    EXPECT_EQ(mixer.Play(nullptr, false, 1), -1);
    EXPECT_EQ(mixer.Play(std::make_shared<StereoClip>(), false, 1), -1);
    // -1 is what a refused Play returns, so a caller can pass that result on without a check. 0
    // and 7 are in the range of small ids, but this mixer has no voice for them.
    for (int id : {-1, 0, 7, std::numeric_limits<int>::max()}) {
        EXPECT_FALSE(mixer.IsPlaying(id)) << id;
        mixer.Stop(id);
        mixer.SetVolume(id, 1);
    }
    EXPECT_EQ(mixer.PlayingCount(), 0);
}

TEST(VoiceMixer, StopAllSilencesEveryVoiceAtOnce) {
    VoiceMixer mixer;
    const int a = mixer.Play(Level(0.5f, 0.5f, 1), true, 1);
    const int b = mixer.Play(Level(0.5f, 0.5f, 1), true, 1);
    mixer.StopAll();
    EXPECT_FALSE(mixer.IsPlaying(a));
    EXPECT_FALSE(mixer.IsPlaying(b));
    // Unlike Stop, StopAll leaves no fade: the very first frame after it is zero.
    EXPECT_EQ(Mixed(mixer, 1)[0], 0.0f);
}

}  // namespace
