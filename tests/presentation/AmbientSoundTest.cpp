// The sounds around the camp: which clip plays at dawn, at nightfall and in the rain, how the
// rain's volume follows the rain count, that a clip missing from the content stays silent, and
// the sounds that answer a named event (a button's press).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/MultipleRemaining.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "presentation/BirdSoundWhenDayBegins.h"
#include "presentation/OwlSoundWhenNightBegins.h"
#include "presentation/PlaySoundOnEvent.h"
#include "presentation/RainAudioPlayer.h"
#include "support/OggTone.h"
#include "support/TestScene.h"

namespace {

using namespace TarnwickGame;
using TestSupport::TestScene;

// A live scene with three sounding objects, each holding its AudioSource beside the component that
// drives it. The scene is the first member because the pointers below it refer to objects it
// holds. Tests raise events on its bus or change rainCount, then read the matching source through
// Source().
struct Camp {
    TestScene t;
    BirdSoundWhenDayBegins* birds = nullptr;
    OwlSoundWhenNightBegins* owl = nullptr;
    RainAudioPlayer* rain = nullptr;
    MultipleRemaining* rainCount = nullptr;

    // The clips that exist in this camp's content folder.
    explicit Camp(const std::vector<std::string>& clips,
                  std::vector<std::string> birdClips = {"sound/birds_day.ogg"}) {
        // The clips are written under the test's own data folder. The sound folder is made even
        // when the list is empty, so a missing clip is tested against a content folder that does
        // exist.
        const std::filesystem::path content = t.UseDataFolder().Root() / "content";
        std::filesystem::create_directories(content / "sound");
        for (const std::string& clip : clips) {
            std::ofstream(content / clip, std::ios::binary) << TestSupport::OggTone(1, 22050, 2);
        }
        // The mixer is pointed at this folder before Start(), so no component goes live while
        // clips would still be looked up elsewhere.
        Engine::AudioMixer::Of(t.Ctx()).SetContentDir(content.string());
        t.Add<Engine::AudioSource>("Birds");
        birds = t.Add<BirdSoundWhenDayBegins>("Birds");
        birds->birdclip = std::move(birdClips);
        t.Add<Engine::AudioSource>("Owl");
        owl = t.Add<OwlSoundWhenNightBegins>("Owl");
        t.Add<Engine::AudioSource>("Rain");
        rainCount = t.Add<MultipleRemaining>("Rain");
        // Leaves room for the highest rain count used below, which is 40.
        rainCount->remainingMax = 100;
        rain = t.Add<RainAudioPlayer>("Rain");
        t.Start();
    }
    Engine::AudioSource* Source(const std::string& path) {
        return t.Object(path)->GetComponent<Engine::AudioSource>();
    }
};

TEST(AmbientSound, DawnPlaysABirdClipNightfallTheOwlAndRainTheRainLoop) {
    Camp camp({"sound/birds_day.ogg", "sound/birds_morning.ogg", "sound/owl_night.ogg",
               "sound/rain_loop.ogg"},
              {"sound/birds_day.ogg", "sound/birds_morning.ogg"});
    std::vector<std::string> heard;
    // The clip differs from dawn to dawn, so one draw proves little. If both clips are equally
    // likely, twenty draws miss one of them about once in 500,000 runs.
    for (int day = 0; day < 20; ++day) {
        camp.t.Bus().Raise("DayBegins");
        ASSERT_TRUE(camp.Source("Birds")->IsPlaying());
        EXPECT_EQ(camp.Source("Birds")->clip.path, camp.birds->LastClip());
        if (std::find(heard.begin(), heard.end(), camp.birds->LastClip()) == heard.end()) {
            heard.push_back(camp.birds->LastClip());
        }
    }
    EXPECT_EQ(heard.size(), 2u) << "each clip of the list is drawn";
    EXPECT_FALSE(camp.Source("Owl")->IsPlaying()) << "the owl waits for the night";
    camp.t.Bus().Raise("NightBegins");
    EXPECT_TRUE(camp.Source("Owl")->IsPlaying());
    EXPECT_EQ(camp.Source("Owl")->clip.path, "sound/owl_night.ogg");

    EXPECT_FALSE(camp.Source("Rain")->IsPlaying());
    // A count of 5 asks for the quietest level, 0.1. The rain is followed by frame steps rather
    // than by an event, hence the two frames before the source is checked.
    camp.rainCount->SetRemainingCountTo(5);
    camp.t.RunFrames(2);
    EXPECT_TRUE(camp.Source("Rain")->IsPlaying());
    EXPECT_EQ(camp.Source("Rain")->clip.path, "sound/rain_loop.ogg");
    EXPECT_TRUE(camp.Source("Rain")->loop);
    // The streamed text is evaluated only when the expectation fails, so front() isn't called on
    // an empty list.
    EXPECT_TRUE(camp.t.Errors().empty()) << camp.t.Errors().front();
}

TEST(AmbientSound, AClipMissingFromTheContentIsSilentAndNoError) {
    Camp camp({});
    camp.t.Bus().Raise("DayBegins");
    camp.t.Bus().Raise("NightBegins");
    camp.rainCount->SetRemainingCountTo(40);
    camp.t.RunFrames(100);
    EXPECT_FALSE(camp.Source("Birds")->IsPlaying());
    EXPECT_FALSE(camp.Source("Owl")->IsPlaying());
    EXPECT_FALSE(camp.Source("Rain")->IsPlaying());
    // The component's own on state is separate from the source's: a count of 40 switches it on
    // although no clip is there to play.
    EXPECT_TRUE(camp.rain->IsRainSoundOn()) << "the rain's level is followed all the same";
    EXPECT_TRUE(camp.t.Errors().empty()) << camp.t.Errors().front();
}

TEST(AmbientSound, TheRainLevelFollowsTheCountAndFadesOutFasterThanItCame) {
    struct Case {
        int count;
        float target;
    };
    // The counts sit on both sides of each step: the level rises at 10 and again at 30.
    for (const Case c : {Case{1, 0.1f}, Case{9, 0.1f}, Case{10, 0.2f}, Case{29, 0.2f},
                         Case{30, 0.65f}, Case{35, 0.65f}}) {
        EXPECT_FLOAT_EQ(RainAudioPlayer::TargetFor(c.count), c.target) << c.count;
    }
    Camp camp({"sound/rain_loop.ogg"});
    camp.rainCount->SetRemainingCountTo(35);
    // The target for 35 is 0.65, and the volume may rest anywhere within 0.05 of it. The second
    // run of 200 frames shows that it stays there instead of drifting on.
    camp.t.RunFrames(1000);
    EXPECT_GE(camp.rain->rainVolume, 0.60f);
    EXPECT_LE(camp.rain->rainVolume, 0.70f);
    camp.t.RunFrames(200);
    EXPECT_GE(camp.rain->rainVolume, 0.60f) << "settled within the band";
    // Set by hand so that the length of the fade doesn't depend on where in the band the volume
    // came to rest.
    camp.rain->rainVolume = 0.6f;
    camp.rainCount->SetRemainingCountTo(0);
    int frames = 0;
    // The cap ends the loop if the source never stops; the frame count would then be 200 and fail
    // the check below. Going from 0.6 to nothing in about 56 frames is some 0.011 a frame.
    while (camp.Source("Rain")->IsPlaying() && frames < 200) {
        camp.t.RunFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 56, 2) << "about 55 frames from 0.6";
    EXPECT_FLOAT_EQ(camp.rain->rainVolume, 0.0f);
}

TEST(AmbientSound, AGameOverDuringRainFadesTheRainOut) {
    Camp camp({"sound/rain_loop.ogg"});
    camp.rainCount->SetRemainingCountTo(35);
    camp.t.RunFrames(700);
    ASSERT_TRUE(camp.Source("Rain")->IsPlaying());
    camp.t.Bus().Raise("GameOver");
    // At the pace measured in the test above, even 0.70 is gone in about 65 frames, so 100 leave
    // some room.
    camp.t.RunFrames(100);
    EXPECT_FALSE(camp.Source("Rain")->IsPlaying());
    EXPECT_EQ(camp.rainCount->GetRemainingCount(), 35) << "the rain itself goes on";
}

TEST(AmbientSound, AnEventSoundPlaysOnItsEventOnlyAndNotWhileHidden) {
    TestScene t;
    const std::filesystem::path content = t.UseDataFolder().Root() / "content";
    std::filesystem::create_directories(content / "sound");
    std::ofstream(content / "sound/button_press.ogg", std::ios::binary)
        << TestSupport::OggTone(1, 22050, 2);
    Engine::AudioMixer::Of(t.Ctx()).SetContentDir(content.string());
    auto* source = t.Add<Engine::AudioSource>("Press");
    source->clip.path = "sound/button_press.ogg";
    t.Add<PlaySoundOnEvent>("Press")->eventName = "ButtonPressed";
    t.Start();
    // Nothing in this scene listens for this event, so it is raised as optional; the error list is
    // checked further down.
    t.Bus().Raise("CutSceneBegins", Engine::RaiseMode::ListenerOptional);
    EXPECT_FALSE(source->IsPlaying());
    t.Bus().Raise("ButtonPressed");
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(t.Errors().empty()) << t.Errors().front();
    // Hidden, it no longer answers.
    source->Stop();
    // The source was stopped first, so if it plays after the next raise, that raise must have
    // started it.
    source->Object().SetActive(false);
    t.Bus().Raise("ButtonPressed", Engine::RaiseMode::ListenerOptional);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
