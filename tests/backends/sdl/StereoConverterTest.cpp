// A converted clip is as long as its samples at the new rate, to the frame, and its last frames
// are the clip's own rather than cut off or pulled towards a wrong idea of silence.
#include "backends/sdl/StereoConverter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Engine::StereoConverter;

TEST(StereoConverter, AClipKeepsItsLengthAtEveryRate) {
    const struct {
        int fromRate;
        int toRate;
        int frames;
        std::size_t expected;
    } cases[] = {
        {44100, 44100, 1000, 1000},   {22050, 44100, 11025, 22050}, {11025, 44100, 4096, 16384},
        {48000, 44100, 48000, 44100}, {8000, 44100, 3, 17},         {44100, 48000, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.frames << " frames " << c.fromRate << " -> " << c.toRate);
        const std::vector<float> mono(static_cast<std::size_t>(c.frames), 0.5f);
        StereoConverter converter(AUDIO_F32SYS, 1, c.fromRate, c.toRate);
        ASSERT_TRUE(converter.Ok()) << SDL_GetError();
        ASSERT_TRUE(converter.Put(mono.data(), static_cast<int>(mono.size() * sizeof(float))));
        auto clip = converter.Finish();
        ASSERT_TRUE(clip) << SDL_GetError();
        EXPECT_EQ(clip->Frames(), c.expected);
    }
}

TEST(StereoConverter, PiecesPutOneAfterAnotherMakeOneClip) {
    const std::vector<std::int16_t> piece(2 * 1000, 8192);
    StereoConverter converter(AUDIO_S16SYS, 2, 22050, 44100);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(converter.Put(piece.data(), static_cast<int>(piece.size() * 2)));
    }
    auto clip = converter.Finish();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Frames(), 10000u);
    // No seam where one piece met the next.
    for (std::size_t frame = 100; frame < clip->Frames() - 100; ++frame) {
        ASSERT_NEAR(clip->samples[2 * frame], 0.25f, 0.01f) << "frame " << frame;
    }
}

TEST(StereoConverter, UnsignedSamplesEndOnTheirOwnLevel) {
    // 0x80 is silence for unsigned bytes; a tail of zero bytes would be full scale below it and
    // drag the clip's last frames down.
    const std::vector<Uint8> level(2000, 0xc0);
    StereoConverter converter(AUDIO_U8, 1, 22050, 44100);
    ASSERT_TRUE(converter.Put(level.data(), static_cast<int>(level.size())));
    auto clip = converter.Finish();
    ASSERT_TRUE(clip);
    ASSERT_EQ(clip->Frames(), 4000u);
    EXPECT_GT(clip->samples[2 * 3990], 0.4f);
    EXPECT_GT(clip->samples.back(), 0.0f);
}

TEST(StereoConverter, MonoIsHeardOnBothSides) {
    const std::vector<float> mono = {0.5f, -0.25f, 0.125f};
    StereoConverter converter(AUDIO_F32SYS, 1, 44100, 44100);
    ASSERT_TRUE(converter.Put(mono.data(), static_cast<int>(mono.size() * sizeof(float))));
    auto clip = converter.Finish();
    ASSERT_TRUE(clip);
    const std::vector<float> stereo = {0.5f, 0.5f, -0.25f, -0.25f, 0.125f, 0.125f};
    EXPECT_EQ(clip->samples, stereo);
}

TEST(StereoConverter, RatesAndChannelsNoFileHoldsAreRefusedWithTheReason) {
    const struct {
        int channels;
        int fromRate;
        const char* reason;
    } cases[] = {
        {1, 0, "0 Hz"},           {1, -22050, "-22050 Hz"},
        {2, 999, "999 Hz"},       {2, 2000000, "2000000 Hz"},
        {0, 44100, "0 channels"}, {9, 44100, "9 channels"},
    };
    for (const auto& c : cases) {
        StereoConverter converter(AUDIO_F32SYS, c.channels, c.fromRate, 44100);
        EXPECT_FALSE(converter.Ok()) << c.reason;
        EXPECT_NE(std::string(SDL_GetError()).find(c.reason), std::string::npos) << SDL_GetError();
    }
}

}  // namespace
