// Rain particles follow the rain counter and the player's setting, and wait for both of their
// references before they do anything.
#include "presentation/ShowRainParticles.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/MultipleRemaining.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/RectTransform.h"
#include "presentation/ToggleRainParticles.h"
#include "support/TestScene.h"

namespace {

using namespace TarnwickGame;

// The widget with its three references wired: the rain counter, the particle effect and the
// switch. The constructor does not start the scene, so a test can still set counts or unhook a
// reference before calling t.Start().
struct Sky {
    TestSupport::TestScene t;
    MultipleRemaining* rain = nullptr;
    Engine::ParticleEffect* particles = nullptr;
    ToggleRainParticles* setting = nullptr;
    ShowRainParticles* show = nullptr;

    explicit Sky(int storedSetting = -1) {
        // Any value below zero stores nothing, so the default of -1 leaves the key absent, as on a
        // fresh install; 0 and 1 are stored as off and on.
        if (storedSetting >= 0) {
            t.GetPrefs().SetInt("settings_rain_particles", storedSetting);
        }
        t.UseDataFolder();
        rain = t.Add<MultipleRemaining>("Rain");
        rain->remainingMax = 1440;
        t.Add<Engine::RectTransform>("Sky/Streaks")->SetSizeDelta(Engine::Vector2{1080, 720});
        particles = t.Add<Engine::ParticleEffect>("Sky/Streaks");
        setting = t.Add<ToggleRainParticles>("Sky");
        show = t.Add<ShowRainParticles>("Sky");
        show->remaining = rain;
        show->particles = particles;
        show->setting = setting;
    }
};

TEST(ShowRainParticles, PlaysExactlyWhileItRainsAndTheSettingIsOn) {
    struct Case {
        const char* what;
        int stored;  // -1: nothing stored
        int rain;
        bool playing;
    };
    const Case cases[] = {
        {"a fresh install in the rain", -1, 30, true},
        {"a fresh install, dry", -1, 0, false},
        {"turned off, in the rain", 0, 30, false},
        {"turned on again, in the rain", 1, 1, true},
        {"a counter below zero is no rain", 1, -3, false},
    };
    for (const Case& c : cases) {
        // The stored choice enters through the constructor only, so each case needs a scene of its
        // own.
        Sky sky(c.stored);
        sky.rain->remainingCount = c.rain;
        sky.t.Start();
        sky.t.RunFrames(1);
        EXPECT_EQ(sky.particles->IsPlaying(), c.playing) << c.what;
        // The state is ready in the dry and switched-off cases too: it tells whether the
        // references are there, not whether particles play.
        EXPECT_EQ(sky.show->state, ShowRainParticles::STATE_PARTICLE_SYSTEM_READY) << c.what;
    }
}

TEST(ShowRainParticles, TheEndOfTheRainAndAPressOfTheSwitchStopAtOnce) {
    Sky sky;
    sky.rain->remainingCount = 20;
    sky.t.Start();
    sky.t.RunFrames(1);
    ASSERT_TRUE(sky.particles->IsPlaying());
    sky.rain->SetRemainingCountTo(0);
    sky.t.RunFrames(1);
    EXPECT_FALSE(sky.particles->IsPlaying());
    // The rain has to be back before the switch is pressed; with the counter at zero the particles
    // would be still anyway, and the press would prove nothing.
    sky.rain->SetRemainingCountTo(20);
    sky.t.RunFrames(1);
    EXPECT_TRUE(sky.particles->IsPlaying());

    sky.setting->ToggleSetting();
    sky.t.RunFrames(1);
    EXPECT_FALSE(sky.particles->IsPlaying()) << "the choice applies without a restart";
    sky.setting->ToggleSetting();
    sky.t.RunFrames(1);
    EXPECT_TRUE(sky.particles->IsPlaying());
}

TEST(ShowRainParticles, WaitsForBothReferencesAndSaysItsStateAtTheStart) {
    Sky sky;
    sky.rain->remainingCount = 20;
    // Only the widget's own reference is cleared. The fixture keeps its pointer, so the test can
    // watch the effect and hand it back later.
    sky.show->particles = nullptr;
    sky.t.Start();
    sky.t.RunFrames(2);
    EXPECT_EQ(sky.show->state, ShowRainParticles::STATE_PARTICLES_NOT_INITIALIZED);
    EXPECT_FALSE(sky.particles->IsPlaying());
    const auto& logged = sky.t.Logged();
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](const Engine::LogLine& line) {
        return line.message == "particle system state: 0";
    }));
    // The reference arrives after the start, and one frame must be enough to pick it up, so a
    // check made only once at the start would fail here.
    sky.show->particles = sky.particles;
    sky.t.RunFrames(1);
    EXPECT_EQ(sky.show->state, ShowRainParticles::STATE_PARTICLE_SYSTEM_READY);
    EXPECT_TRUE(sky.particles->IsPlaying());
}

TEST(ShowRainParticles, WithoutASettingTheRainAloneDecides) {
    // With the switch wired, a stored 0 keeps the particles off even in the rain, so playing here
    // shows that a null setting skips that check.
    Sky sky(0);
    sky.show->setting = nullptr;
    sky.rain->remainingCount = 5;
    sky.t.Start();
    sky.t.RunFrames(1);
    EXPECT_TRUE(sky.particles->IsPlaying());
}

}  // namespace
