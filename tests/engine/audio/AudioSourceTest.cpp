// Sources playing clips through the mixer: on a device (volumes, loops, stop, mute) and without
// one, where they still start and end on time and the log says once that the game is silent.
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "AudioFiles.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "support/TempFolder.h"
#include "support/TestScene.h"

namespace {

using namespace AudioTest;
using Engine::AudioMixer;
using Engine::AudioSource;

// Voices that end when the test says so.
class FakeDevice : public Engine::AudioDevice {
public:
    struct Voice {
        std::string file;
        bool loop = false;
        float volume = 0;
        bool playing = true;
    };
    std::map<int, Voice> voices;
    std::vector<int> stopped;
    bool refuse = false;

    int Play(const std::string& file, bool loop, float volume) override {
        if (refuse) {
            return -1;
        }
        const int id = static_cast<int>(voices.size()) + 1;
        voices[id] = Voice{file, loop, volume, true};
        return id;
    }
    void Stop(int voice) override {
        stopped.push_back(voice);
        voices[voice].playing = false;
    }
    bool IsPlaying(int voice) const override {
        auto found = voices.find(voice);
        return found != voices.end() && found->second.playing;
    }
    void SetVolume(int voice, float volume) override { voices[voice].volume = volume; }
};

// A scene with a content folder holding a one-second clip and a damaged one.
struct SoundScene {
    TestSupport::TempFolder content;
    FakeDevice device;  // outlives the scene, whose sources stop their voices as they go
    TestSupport::TestScene t;
    AudioMixer& mixer;

    explicit SoundScene(bool withDevice) : mixer(AudioMixer::Of(t.Ctx())) {
        WriteFile((content.Path() / "one_second.wav").string(),
                  Wav({.rate = 8000, .frames = 8000}));
        WriteFile((content.Path() / "broken.wav").string(), "RIFF....WAVE");
        mixer.SetContentDir(content.Path().string());
        if (withDevice) {
            mixer.SetDevice(&device);
        }
    }
    AudioSource* Source(const std::string& path, const char* clip, bool loop = false,
                        float volume = 1) {
        auto* source = t.Add<AudioSource>(path);
        source->clip.path = clip;
        source->loop = loop;
        source->volume = volume;
        return source;
    }
    int Count(const std::string& message) const {
        int n = 0;
        for (const auto& line : t.Logged()) {
            n += line.message.find(message) != std::string::npos;
        }
        return n;
    }
};

TEST(AudioSource, WithoutADeviceAClipEndsAfterItsLengthAndALoopNever) {
    SoundScene s(false);
    auto* once = s.Source("Sounds/Once", "one_second.wav");
    auto* looping = s.Source("Sounds/Loop", "one_second.wav", true);
    s.t.Start();
    once->Play();
    looping->Play();
    s.t.RunSeconds(0.9);
    EXPECT_TRUE(once->IsPlaying());
    s.t.RunSeconds(0.2);
    EXPECT_FALSE(once->IsPlaying());
    s.t.RunSeconds(5);
    EXPECT_TRUE(looping->IsPlaying());
    looping->Stop();
    EXPECT_FALSE(looping->IsPlaying());
    // Playing again starts the clip over.
    once->Play();
    s.t.RunSeconds(0.5);
    EXPECT_TRUE(once->IsPlaying());
}

TEST(AudioMixer, SilentModeIsLoggedOnceHoweverManySourcesPlay) {
    SoundScene s(false);
    auto* a = s.Source("Sounds/A", "one_second.wav");
    auto* b = s.Source("Sounds/B", "one_second.wav", true);
    s.t.Start();
    for (int i = 0; i < 3; ++i) {
        a->Play();
        b->Play();
        s.t.RunFrames(2);
        b->Stop();
    }
    EXPECT_EQ(s.Count("no sound device: the game plays silently"), 1);
    EXPECT_TRUE(s.t.Errors().empty());
}

// No frame between: a source has no frame step, the mixer tells the voices it has.
TEST(AudioSource, PlaysOnTheDeviceAtTheMasterVolumeAndFollowsChangesAtOnce) {
    SoundScene s(true);
    auto* music = s.Source("Sounds/Music", "one_second.wav", true, 0.5f);
    s.t.Start();
    s.mixer.SetMasterVolume(0.8f);
    music->Play();
    ASSERT_EQ(s.device.voices.size(), 1u);
    const FakeDevice::Voice& voice = s.device.voices.at(1);
    EXPECT_EQ(voice.file, s.content.Path().string() + "/one_second.wav");
    EXPECT_TRUE(voice.loop);
    EXPECT_FLOAT_EQ(voice.volume, 0.4f);

    const struct {
        float master;
        bool muted;
        float sourceVolume;
        float heard;
    } steps[] = {{0.8f, true, 0.5f, 0.0f},
                 {0.8f, false, 0.5f, 0.4f},
                 {2.0f, false, 0.5f, 0.5f},  // master volume is at most 1
                 {-1.0f, false, 0.5f, 0.0f},
                 {1.0f, false, 0.25f, 0.25f}};
    for (const auto& step : steps) {
        s.mixer.SetMasterVolume(step.master);
        s.mixer.SetMuted(step.muted);
        music->SetVolume(step.sourceVolume);
        EXPECT_FLOAT_EQ(voice.volume, step.heard) << step.master << " " << step.muted;
    }
    EXPECT_EQ(s.Count("no sound device"), 0);

    // A stopped voice is not touched again; one played anew is.
    music->Stop();
    s.mixer.SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(voice.volume, 0.25f);
    music->Play();
    s.mixer.SetMuted(true);
    EXPECT_FLOAT_EQ(s.device.voices.at(2).volume, 0.0f);

    // Showing and hiding a sound leaves the frame order as it is.
    s.t.RunFrames(1);
    const std::uint64_t version = s.t.GetScene().StructureVersion();
    music->Object().SetActive(false);
    music->Object().SetActive(true);
    EXPECT_EQ(s.t.GetScene().StructureVersion(), version);
}

TEST(AudioSource, StopDisableAndTheDeviceEndingAVoiceAllEndPlaying) {
    SoundScene s(true);
    auto* a = s.Source("Sounds/A", "one_second.wav");
    auto* b = s.Source("Sounds/B", "one_second.wav");
    s.t.Start();
    a->Play();
    EXPECT_TRUE(a->IsPlaying());
    a->Stop();
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(s.device.stopped, std::vector<int>{1});

    b->Play();
    s.t.Object("Sounds/B")->SetActive(false);
    EXPECT_FALSE(b->IsPlaying());
    EXPECT_EQ(s.device.stopped, (std::vector<int>{1, 2}));

    // The device's word decides on a device, not the clip's length.
    a->Play();
    s.t.RunSeconds(3);
    EXPECT_TRUE(a->IsPlaying());
    s.device.voices.at(3).playing = false;
    EXPECT_FALSE(a->IsPlaying());

    // Playing a source again first stops its voice, so two never overlap.
    a->Play();
    a->Play();
    EXPECT_EQ(s.device.stopped.back(), 4);
}

TEST(AudioSource, PlayOnAwakeStartsWithTheScene) {
    SoundScene s(true);
    auto* ambient = s.Source("Sounds/Ambient", "one_second.wav", true);
    ambient->playOnAwake = true;
    s.t.Start();
    EXPECT_TRUE(ambient->IsPlaying());
    EXPECT_EQ(s.device.voices.size(), 1u);
}

TEST(AudioSource, PlayOnEnableSoundsEachTimeTheObjectIsShown) {
    SoundScene s(true);
    auto* sting = s.Source("Screen/Sting", "one_second.wav");
    sting->playOnEnable = true;
    sting->Object().SetActive(false);
    s.t.Start();
    EXPECT_TRUE(s.device.voices.empty()) << "a hidden screen is silent";
    for (int shown = 1; shown <= 2; ++shown) {
        sting->Object().SetActive(true);
        EXPECT_TRUE(sting->IsPlaying());
        EXPECT_EQ(s.device.voices.size(), static_cast<std::size_t>(shown));
        sting->Object().SetActive(false);
        EXPECT_FALSE(sting->IsPlaying()) << "hiding stops it";
    }
}

TEST(AudioSource, MissingAndDamagedClipsAreLoggedAndNeverPlay) {
    SoundScene s(true);
    auto* none = s.Source("Sounds/None", "");
    auto* broken = s.Source("Sounds/Broken", "broken.wav");
    auto* lost = s.Source("Sounds/Lost", "nowhere.ogg");
    s.t.Start();
    for (int i = 0; i < 2; ++i) {
        none->Play();
        broken->Play();
        lost->Play();
    }
    EXPECT_FALSE(none->IsPlaying());
    EXPECT_FALSE(broken->IsPlaying());
    EXPECT_FALSE(lost->IsPlaying());
    EXPECT_TRUE(s.device.voices.empty());
    // A bad file is read and reported once, not on every play.
    EXPECT_EQ(s.Count("sound clip broken.wav cannot be played: "), 1);
    EXPECT_EQ(s.Count("sound clip nowhere.ogg cannot be played: cannot open "), 1);
    EXPECT_GE(s.Count("clip"), 3);
    // Only the damaged file is an error: a clip the content lacks is silence and a warning.
    int damaged = 0;
    for (const std::string& error : s.t.Errors()) {
        EXPECT_EQ(error.find("nowhere.ogg"), std::string::npos) << error;
        damaged += error.find("broken.wav") != std::string::npos;
    }
    EXPECT_EQ(damaged, 1);
}

TEST(AudioSource, ADeviceThatRefusesAVoiceStillEndsTheSoundOnTime) {
    SoundScene s(true);
    s.device.refuse = true;
    auto* a = s.Source("Sounds/A", "one_second.wav");
    s.t.Start();
    a->Play();
    EXPECT_TRUE(a->IsPlaying());
    s.t.RunSeconds(1.1);
    EXPECT_FALSE(a->IsPlaying());
    a->Stop();
    EXPECT_TRUE(s.device.stopped.empty());
}

}  // namespace
